// Conversions between the world, the screen (pixels from the bottom left) and the viewport (0 to 1).
#pragma once

#include "platform/engine/Host.h"
#include "platform/engine/Object.h"

namespace engine {

class Camera : public Component {
 public:
  // What the screen is cleared to.
  Color backgroundColor = Color::Black();

  // The first enabled camera of the running game, or none.
  static Camera* Main();

  Rect PixelRect() const { return {0, 0, ScreenSize().x, ScreenSize().y}; }
  // Half the height of what it sees, in world units.
  float OrthographicSize() const { return ScreenSize().y / 2; }

  Vec2 ScreenToWorld(Vec2 point) const { return point - ScreenSize() / 2; }
  Vec2 WorldToViewport(Vec2 point) const {
    return {point.x / ScreenSize().x + 0.5f, point.y / ScreenSize().y + 0.5f};
  }

 private:
  void OnEnable() override;
};

}  // namespace engine
