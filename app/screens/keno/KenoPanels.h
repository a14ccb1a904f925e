// The parts of a keno table that stand around the cards.
#pragma once

#include "app/screens/keno/KenoLayout.h"
#include "app/screens/keno/KenoModes.h"
#include "games/keno/scene/KenoScene.h"

namespace Dervanto {

KenoBallTray& AddBallTray(Object& table, const Where& where);
// Hidden. It has its own close button, as the one in the HUD is off during a round.
HotColdPopup& AddHotColdPanel(Object& table, const Where& where, bool wide);
// States the rule of a one-card mode, and during a bonus shows how that stands.
void AddRulePlate(Object& table, KenoScene& keno, const KenoMode& mode, const Where& where);
// Coins and a banner over the board. `winBox` swells with them.
void AddCelebration(Object& table, KenoScene& keno, Object& winBox, const Where& board);

}  // namespace Dervanto
