/*
 * Hangs an icon and a label, measured up from the tile's bottom edge, on a plain button placed at
 * zero for the menu to arrange.
 */
#include "app/widgets/MenuTile.h"

namespace Dervanto {

Button& AddTile(Object& menu, std::string name, std::string text, std::string art, theme::Hue hue) {
  Button& tile = theme::PlainButton(menu, std::move(name), theme::Face(hue, 20), At(0, 0));
  theme::Icon(tile.object(), std::move(art), At(0, 17, 76, 76));
  theme::Text(tile.object(), "Label", std::move(text), 22, At(0, 24, 140, 30).From(kBottom)).style.shadow = 2;
  return tile;
}

}  // namespace Dervanto
