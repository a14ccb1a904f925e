/*
 * Takes the theme's face for a hue, swaps in a gold border and a faint gloss, and builds a plain
 * button from it.
 */
#include "app/widgets/GameTile.h"

namespace Dervanto {

Button& AddGameTile(Object& parent, std::string name, theme::Hue hue, const Where& where) {
  Box face = theme::Face(hue, 22);
  face.border = theme::kGold;
  face.borderWidth = 2.5f;
  face.gloss = 0.12f;
  Button& button = theme::PlainButton(parent, std::move(name), face, where);
  button.look.pressedScale = 0.98f;
  return button;
}

}  // namespace Dervanto
