// The screen of a keno mode.
#pragma once

#include "app/screens/keno/KenoModes.h"

namespace Dervanto {

// Adds the mode's screen, its HUD and its game state.
void AddKenoScreen(const Scene& scene, const KenoMode& mode);

}  // namespace Dervanto
