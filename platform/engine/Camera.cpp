/*
 * Remembers one camera per game; another takes its place only when enabled while that one is gone
 * or inactive.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/PerGame.h"

namespace engine {
namespace {

struct MainCamera {
  Handle<Camera> camera;
};

}  // namespace

Camera* Camera::Main() {
  Camera* camera = PerGame<MainCamera>().camera.Get();
  return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

void Camera::OnEnable() {
  if (!Main()) PerGame<MainCamera>().camera = this;
}

}  // namespace engine
