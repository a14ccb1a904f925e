// The video poker screens, "Poker1" to "Poker100".
#pragma once

#include "app/Scene.h"

namespace Dervanto {

struct PokerTable {
  Object& screen;
  Object& hud;
};

// Only the single-hand table plays for the progressive jackpot.
PokerTable AddPokerTable(const Scene& scene, int hands);

}  // namespace Dervanto
