// Short ways to say where an object goes:
//
//   At(0, 20, 300, 60)                      300 by 60, its centre 20 above the parent's
//   At(80, -40, 120, 48).From(kTopLeft)     its centre 80 right of and 40 below that corner
//   Fill(12)                                the parent's rectangle, less a margin
#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace engine {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

struct Placement {
  Vec2 anchorMin = kCenter;
  Vec2 anchorMax = kCenter;
  Vec2 pivot = kCenter;
  Vec2 position;
  Vec2 size;
  float zoom = 1;

  // Measures the position from that point of the parent.
  constexpr Placement From(Vec2 anchor) const { return {anchor, anchor, pivot, position, size, zoom}; }
  // Makes the position that of this point of the object, in place of its centre.
  constexpr Placement Pivot(Vec2 point) const { return {anchorMin, anchorMax, point, position, size, zoom}; }
  constexpr Placement Zoomed(float factor) const {
    return {anchorMin, anchorMax, pivot, position, size, factor};
  }
  // Gives a size to a placement that has none.
  constexpr Placement OrSized(Vec2 fallback) const {
    const bool sized = size != Vec2{} || anchorMin != anchorMax;
    return {anchorMin, anchorMax, pivot, position, sized ? size : fallback, zoom};
  }
};

constexpr Placement At(float x, float y, float width = 0, float height = 0) {
  return {.position = {x, y}, .size = {width, height}};
}
constexpr Placement Fill(float left, float top, float right, float bottom) {
  return {kBottomLeft,
          kTopRight,
          kCenter,
          {(left - right) / 2, (bottom - top) / 2},
          {-left - right, -top - bottom}};
}
constexpr Placement Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
// The parent's whole width, along its top or bottom edge.
constexpr Placement TopStrip(float height) {
  return {kTopLeft, kTopRight, kCenter, {0, -height / 2}, {0, height}};
}
constexpr Placement BottomStrip(float height) {
  return {kBottomLeft, kBottomRight, kCenter, {0, height / 2}, {0, height}};
}

// One placement, or one for each way the window can be turned: {landscape, portrait}.
struct Where {
  constexpr Where(const Placement& always) : landscape(always), portrait(always) {}
  constexpr Where(const Placement& landscape, const Placement& portrait)
      : landscape(landscape), portrait(portrait), turns(true) {}

  constexpr Where OrSized(Vec2 fallback) const {
    return turns ? Where(landscape.OrSized(fallback), portrait.OrSized(fallback))
                 : landscape.OrSized(fallback);
  }

  Placement landscape;
  Placement portrait;
  bool turns = false;
};

// Puts the object there now, and again whenever the window turns.
Object& Place(Object& object, const Where& where);
// Sets the transform to one place, for a component that moves its object itself.
void Apply(const Placement& placement, Transform& transform);
// A new, empty child.
Object& AddObject(Object& parent, std::string name, const Where& where = Fill());

}  // namespace engine
