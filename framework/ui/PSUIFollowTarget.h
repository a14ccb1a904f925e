// Keeps an element of the interface over a moving object.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/engine/Camera.h"

namespace Dervanto {

// The extent of an object's body, in its own space.
class BoxCollider : public Component {
 public:
  Vec2 center;
  Vec2 size{1, 1};
};

// On a followed object: a fixed offset in world units, in place of the follower's own.
class PSUIFollowTargetUIOverride : public Component {
 public:
  int X = 0;
  int Y = 0;
};

// Moves itself under the object "CanvasDoober", hides its children while the target is off screen, and
// destroys its object once it has no target.
class PSUIFollowTarget : public Component {
 public:
  Vec2 Offset;  // A fraction of the target's box, or world units when it has none.
  float MinScale = 0.5f;
  float MaxScale = 3;

  Object* Target() const { return _target.Get(); }
  // Fixes the offset as well.
  void SetTarget(Handle<Object> target);

 private:
  void Start() override;
  void LateUpdate() override;

  Handle<Object> _target;
  Handle<Camera> camera_;
  Vec2 _scaledOffset;
  bool _visible = true;
};

}  // namespace Dervanto
