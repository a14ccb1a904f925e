/*
 * Copies placements into transforms, either once or each time the window turns.
 */
#include "platform/ui/Placement.h"

#include "platform/ui/Layout.h"

namespace engine {

void Apply(const Placement& placement, Transform& transform) {
  transform.anchorMin = placement.anchorMin;
  transform.anchorMax = placement.anchorMax;
  transform.pivot = placement.pivot;
  transform.anchoredPosition = placement.position;
  transform.sizeDelta = placement.size;
  transform.zoom = placement.zoom;
}

Object& Place(Object& object, const Where& where) {
  if (where.turns) {
    // Orientation calls the function from its constructor, so this branch too places the object at
    // once. It belongs to the object, whose reference it holds, and keeps its own copy of the
    // placements.
    object.Add<Orientation>([&object, where](bool landscape) {
      Apply(landscape ? where.landscape : where.portrait, object.transform);
    });
  } else {
    Apply(where.landscape, object.transform);
  }
  return object;
}

Object& AddObject(Object& parent, std::string name, const Where& where) {
  return Place(parent.AddChild(std::move(name)), where);
}

}  // namespace engine
