// The large buttons of a menu.
#pragma once

#include "app/theme/Theme.h"
#include "framework/core/Dervanto.h"

namespace Dervanto {

// A picture over a word, in the next cell of the menu's grid.
Button& AddTile(Object& menu, std::string name, std::string text, std::string art, theme::Hue hue);

}  // namespace Dervanto
