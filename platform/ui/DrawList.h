// What one frame shows, as plain data. A painter turns it into pixels, and need not when it equals the last.
#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Sprite.h"

namespace engine {

struct DrawItem {
  Sprite sprite;          // None is a plain rectangle of `color`.
  Vec2 size;              // Of the rectangle, in units.
  Affine toWorld;         // From the rectangle's centre to world pixels (origin at the screen's centre, y up).
  float rasterScale = 1;  // Pixels to a unit when nothing is being animated: the scale to make the pixels at.
  Color color;            // Multiplies the sprite.
  float glow = 0;         // The sprite is added on top of itself at this strength.
  Rect clip;              // In world pixels.

  bool operator==(const DrawItem&) const = default;
};

struct DrawList {
  Vec2 screenSize;
  Color background;
  std::vector<DrawItem> items;  // Lowest first.

  bool operator==(const DrawList&) const = default;
};

// Replaces the list's contents with the running game's present look.
void BuildDrawList(DrawList& list);

}  // namespace engine
