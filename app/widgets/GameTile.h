// The gold-rimmed tile that starts a game from the lobby.
#pragma once

#include "app/theme/Theme.h"
#include "framework/core/Dervanto.h"

namespace Dervanto {

// An empty tile, for the caller to fill.
Button& AddGameTile(Object& parent, std::string name, theme::Hue hue, const Where& where);

}  // namespace Dervanto
