/*
 * Holds the content at an offset from the view's top left and moves it by drag, wheel, Reveal and
 * coasting. All of these go through ScrollTo, which alone writes the offset and keeps it within
 * Range. LateUpdate turns the distance dragged in a frame into a speed, and lets that speed die
 * away after the release.
 */
#include "platform/ui/ScrollView.h"

#include <cmath>

#include "platform/engine/Clock.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 70;
constexpr float kSpeedKeptPerSecond = 0.02f;
constexpr float kLeastSpeed = 12;

// How far a span must move to lie within another.
float Overhang(float min, float max, float viewMin, float viewMax) {
  // Negative before the view and positive past it: in a view from 0 to 100, a span from 90 to 130
  // gives 30.
  return min < viewMin ? min - viewMin : std::max(max - viewMax, 0.f);
}

}  // namespace

Vec2 ScrollView::Range() const {
  if (!content) return {};
  const Vec2 excess = content->Size() * content->transform.zoom - object().Size();
  return {horizontal && excess.x > 0.5f ? excess.x : 0, vertical && excess.y > 0.5f ? excess.y : 0};
}

void ScrollView::ScrollTo(Vec2 offset) {
  if (!content) return;
  const Vec2 range = Range();
  offset_ = {std::clamp(offset.x, 0.f, range.x), std::clamp(offset.y, 0.f, range.y)};

  const Rect view = object().LocalRect();
  const Rect inside = content->LocalRect();
  const float zoom = content->transform.zoom;
  Vec2 position = content->LocalPosition();
  if (horizontal) position.x = view.x - offset_.x - inside.x * zoom;
  // Content that only moves sideways keeps the height it was given.
  if (vertical || !horizontal) position.y = view.Max().y + offset_.y - inside.Max().y * zoom;
  content->SetLocalPosition(position);

  if (!thumb) return;
  thumb->SetActive(range.y > 0);
  if (range.y > 0) {
    const float whole = view.height + range.y;
    // With a view of 200, a range of 600 and an offset of 300, the thumb spans 0.375 to 0.625 of
    // its parent.
    thumb->transform.anchorMax.y = 1 - offset_.y / whole;
    thumb->transform.anchorMin.y = 1 - (offset_.y + view.height) / whole;
  }
}

void ScrollView::Reveal(const Object& target) {
  const Rect view = object().LocalRect();
  const Rect box = object().ToWorld().Inverse().Bounds(target.WorldBounds());
  velocity_ = {};
  ScrollTo(offset_ + Vec2{Overhang(box.x, box.Max().x, view.x, view.Max().x),
                          -Overhang(box.y, box.Max().y, view.y, view.Max().y)});
}

void ScrollView::OnDragBegin(const PointerEvent&) {
  dragging_ = true;
  velocity_ = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 before = offset_;
  ScrollTo(offset_ + object().ToWorld().Inverse().Vector(event.delta) * Vec2{-1, 1});
  // Counts the movement left after clamping, so pulling against an end builds up no speed.
  draggedThisFrame_ += offset_ - before;
}

void ScrollView::OnWheel(const PointerEvent& event) {
  velocity_ = {};
  // Most wheels turn one way only, which then serves a list that runs sideways.
  const Vec2 notches =
      vertical ? Vec2{event.delta.x, -event.delta.y} : Vec2{event.delta.x - event.delta.y, 0};
  ScrollTo(offset_ + notches * kUnitsPerNotch);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollView::LateUpdate() {
  const float seconds = static_cast<float>(RealDeltaTime());
  const Vec2 dragged = std::exchange(draggedThisFrame_, {});
  if (dragging_) {
    // Each frame keeps 60% of the old speed, so holding still before letting go takes the speed
    // out of the list.
    if (seconds > 0) velocity_ = Lerp(velocity_, dragged / seconds, 0.4f);
    return ScrollTo(offset_);
  }
  // The power makes the slowing independent of the frame rate: 1000 units a second become 20 after
  // one second.
  velocity_ = velocity_.Length() < kLeastSpeed ? Vec2{} : velocity_ * std::pow(kSpeedKeptPerSecond, seconds);
  ScrollTo(offset_ + velocity_ * seconds);
}

}  // namespace engine
