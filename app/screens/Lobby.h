// The card-room lobby, where the game opens: a tab for each game, and the bonuses along the bottom.
#pragma once

#include "app/Scene.h"

namespace Dervanto {

void InstallLobby(const Scene& scene);

}  // namespace Dervanto
