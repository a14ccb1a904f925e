/*
 * Finds the object under a point by walking down from the root, taking the point into each
 * object's own space on the way. Children are tried before their parent and later siblings before
 * earlier ones, and the first hit ends the walk.
 */
#include "platform/engine/Host.h"
#include "platform/ui/Input.h"

namespace engine {
namespace {

bool IsHandler(const Component& component) {
  return component.enabled() && (component.role() == kPointerRole || component.role() == kControlRole);
}

bool Has(const Object& object, Role role) {
  for (const auto& component : object.components()) {
    if (component->role() == role && component->enabled()) return true;
  }
  return false;
}

// `point` is in the parent's space.
Object* Hit(Object& object, const Rect& parentRect, Vec2 point) {
  const Affine toParent = object.transform.ToParent(parentRect);
  // A transform without an inverse ends the walk here, before Inverse is called below.
  if (!object.activeSelf() || object.IsDoomed() || toParent.Determinant() == 0) return nullptr;
  const Rect rect = object.transform.RectIn(parentRect);
  point = toParent.Inverse().Point(point);

  bool catches = false;
  for (const auto& component : object.components()) {
    if (!component->enabled()) continue;
    // A group or clip that refuses the point refuses it for the children too, so this comes before
    // they are tried.
    if (component->role() == kGroupRole && !static_cast<CanvasGroup&>(*component).blocksRaycasts)
      return nullptr;
    if (component->role() == kClipRole && !rect.Contains(point)) return nullptr;
    catches |= IsHandler(*component) ||
               (component->role() == kImageRole && static_cast<Image&>(*component).blocksInput);
  }
  // Children are tried even when the point is outside this rectangle, since without a clip they
  // may reach beyond it.
  for (int i = object.ChildCount(); i-- > 0;) {
    if (Object* hit = Hit(object.Child(i), rect, point)) return hit;
  }
  return catches && rect.Contains(point) ? &object : nullptr;
}

}  // namespace

// The world's origin is the middle of the screen and y points up: on an 800 by 600 screen, pixel
// (0, 0) is (-400, 300).
Vec2 PixelToWorld(Vec2 pixel) { return {pixel.x - ScreenSize().x / 2, ScreenSize().y / 2 - pixel.y}; }

Vec2 WorldToPixel(Vec2 world) { return {world.x + ScreenSize().x / 2, ScreenSize().y / 2 - world.y}; }

Object* HitTest(Vec2 world) { return Root().LocalRect().Contains(world) ? Hit(Root(), {}, world) : nullptr; }

Object* PressTargetAt(Vec2 world) {
  // The hit may be an image that only blocks input, so the nearest object with an enabled handler
  // is sought from there upwards.
  Object* target = HitTest(world);
  while (target && !Has(*target, kPointerRole) && !Has(*target, kControlRole)) target = target->parent();
  return target;
}

Rect VisibleBounds(const Object& object) {
  Rect bounds = object.WorldBounds().Intersection(Root().LocalRect());
  for (const Object* above = object.parent(); above; above = above->parent()) {
    if (Has(*above, kClipRole)) bounds = bounds.Intersection(above->WorldBounds());
  }
  return bounds;
}

}  // namespace engine
