/*
 * Builds and inverts plane maps, bounds mapped rectangles and wraps angles.
 */
#include "platform/engine/Math.h"

#include <cmath>
#include <numbers>

namespace engine {

float Vec2::Length() const { return std::hypot(x, y); }

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  // Turns away subnormal, infinite and NaN determinants as well as zero.
  if (!std::isnormal(determinant)) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  // Absolute values make the extents add up whichever way the axes point: 4 by 2 turned by 90
  // degrees gives 2 by 4.
  return Rect::Around(Point(rect.Center()),
                      {std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                       std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)});
}

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.f);
  if (wrapped < 0) wrapped += 360;
  // Adding 360 to a tiny negative such as -1e-8 rounds to 360 itself, which must become 0.
  return wrapped < 360 ? wrapped : 0;
}

}  // namespace engine
