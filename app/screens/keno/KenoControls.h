// The controls of a keno screen, each bound to the screen's component.
#pragma once

#include "app/screens/keno/KenoModes.h"
#include "games/keno/scene/KenoScene.h"

namespace Dervanto {

// The mode's HUD: the top bar, and the bottom bar with the game's buttons. Gives its root.
Object& AddKenoHud(const Scene& scene, KenoScene& keno, const KenoMode& mode);
// For several cards, after the HUD and the control card: a toggle for each view, and the "all" buttons.
void AddCardControls(Object& table, KenoScene& keno);

}  // namespace Dervanto
