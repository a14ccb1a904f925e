// The six keno modes: what each plays with, and how it presents itself.
#pragma once

#include <span>

#include "app/Scene.h"
#include "app/theme/Theme.h"

namespace Dervanto {

class Keno;

struct KenoMode {
  enum class Extra { None, FourTimesLastBall, BonusRounds };

  struct PayTable {
    const char* name = nullptr;  // Part of the key of saved picks, so it must never change.
    Keno& (*add)(Object&) = nullptr;
  };

  const char* gameName;  // Also the name of its screen and of its tile.
  void (*addState)(const Scene&, Object& screen, Object& hud);
  int cards;
  PayTable table;
  PayTable secondTable;  // For new players; may be empty.
  Extra extra;

  const char* title;  // Stands beside the word KENO.
  const char* slogan;
  theme::Hue hue;
  const char* tileBalls[3];  // The gold, the white and the red one.
};

// In the order of the lobby's tiles.
std::span<const KenoMode> KenoModes();

}  // namespace Dervanto
