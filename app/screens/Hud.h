// The bar along the top of every screen.
#pragma once

#include <string>

#include "app/Scene.h"
#include "platform/ui/Ui.h"

namespace Dervanto {

struct HudParts {
  Object& root;  // Inactive until a state shows it; carries PSHud and HUD.
  Object& bar;   // The left 290 units (130 in portrait) are free for the screen's own buttons.
  Label& title;
  Button& buy;  // "BuyCoins"
};

// The sort of screen a HUD serves, which decides the placement of its dialogs and its cash read-out. Video
// poker's reads "CASH 20.00" and the others "$20.00". All but keno's can count along with a roll-up of the
// credits.
enum class HudKind { Menu, VideoPoker, Keno };

// A HUD with a title, the cash read-out, the buy button and the settings button.
HudParts AddHud(const Scene& scene, std::string name, std::string title, HudKind kind = HudKind::Menu);

}  // namespace Dervanto
