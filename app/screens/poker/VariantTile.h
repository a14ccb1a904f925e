// A video poker variant's tile in the lobby: its name, its tagline and a fan of the cards it is known for.
#pragma once

#include "app/theme/Theme.h"
#include "games/videopoker/variants/Catalogue.h"

namespace Dervanto {

// The least size of a tile. It may be wider.
inline constexpr Vec2 kLandscapeVariantTile{360, 168};
inline constexpr Vec2 kPortraitVariantTile{290, 206};

// The button is named after the variant's template, and is left to the caller to place and to wire.
Button& AddVariantTile(Object& parent, const VariantInfo& variant);

}  // namespace Dervanto
