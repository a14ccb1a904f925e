// A window onto larger content, moved by drag and by wheel. Give its object a Clip as well.
#pragma once

#include "platform/ui/Pointer.h"

namespace engine {

class ScrollView : public PointerHandler {
 public:
  Handle<Object> content;  // A child; whatever its anchors, it starts flush with the top left of the view.
  Handle<Object> thumb;    // An optional sign of the place in a vertical list, anchored along its parent.
  bool vertical = true;
  bool horizontal = false;

  // Moves the content as little as brings the object into view.
  void Reveal(const Object& target);

 private:
  bool WantsDrags() const override { return Range() != Vec2{}; }
  bool WantsWheel() const override { return WantsDrags(); }
  void OnPointerDown(const PointerEvent&) override { velocity_ = {}; }
  void OnDragBegin(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { dragging_ = false; }
  void OnWheel(const PointerEvent& event) override;
  void OnDisable() override;
  void LateUpdate() override;

  // How far the content can move in each direction that is allowed.
  Vec2 Range() const;
  void ScrollTo(Vec2 offset);

  Vec2 offset_;  // Rightwards and downwards from the start.
  Vec2 velocity_;
  Vec2 draggedThisFrame_;
  bool dragging_ = false;
};

}  // namespace engine
