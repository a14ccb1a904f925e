/*
 * Fixes an offset when the target is set, then in each LateUpdate places the object at the target
 * plus that offset and scales it against the camera's zoom. SetTarget has to come before Start,
 * which destroys an object that has no target yet. The camera is looked up once, in Start; without
 * one the object stays where it is.
 */
#include "framework/ui/PSUIFollowTarget.h"

#include <algorithm>

#include "framework/ui/PSUIManager.h"

namespace Dervanto {

void PSUIFollowTarget::SetTarget(Handle<Object> target) {
  _target = target;
  if (!target) return object().Destroy();

  const auto* box = target->Get<BoxCollider>();
  if (const auto* fixed = target->Get<PSUIFollowTargetUIOverride>()) {
    _scaledOffset = {static_cast<float>(fixed->X), static_cast<float>(fixed->Y)};
  } else if (box && box->size != Vec2{}) {
    // A box of size {2, 4} with centre {0, 1}, at world scale 1 and with Offset {0, 0.5}, gives
    // {0, 3}.
    _scaledOffset = box->size * target->WorldScale() * Offset + box->center;
  } else {
    _scaledOffset = Offset;
  }
}

void PSUIFollowTarget::Start() {
  if (!_target) return object().Destroy();
  camera_ = PSUIManager::GetHudCamera();
  if (Object* canvas = Find("CanvasDoober")) object().SetParent(*canvas, Object::Keep::WorldPosition);
}

void PSUIFollowTarget::LateUpdate() {
  if (!_target) return object().Destroy();
  if (!camera_) return;

  const Vec2 point = _target->WorldPosition() + _scaledOffset;
  const Vec2 view = camera_->WorldToViewport(point);
  const bool onScreen = view.x > 0 && view.x < 1 && view.y > 0 && view.y < 1;
  if (std::exchange(_visible, onScreen) != onScreen) {
    // Only the children: with its own object inactive it would never see the target come back.
    for (Object* child : object().Children()) child->SetActive(onScreen);
  }
  object().SetWorldPosition(point);
  const float size = camera_->OrthographicSize();
  // An orthographic size of 50 gives scale 2, and 400 gives 0.25, raised to the default minimum of
  // 0.5. Size 0 would divide by zero, so it counts as 100 before clamping.
  object().SetScale(std::clamp(size == 0 ? 100 : 100 / size, MinScale, MaxScale));
}

}  // namespace Dervanto
