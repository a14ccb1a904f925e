// Plane geometry and colours. y points up and angles are degrees counter-clockwise.
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  bool operator==(const Vec2&) const = default;
  float Length() const;
};

// An upright rectangle; (x, y) is its corner with the least coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
  }

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr Rect Intersection(const Rect& other) const {
    return Between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
  }
  bool operator==(const Rect&) const = default;
};

// Maps a point p to origin + p.x * xAxis + p.y * yAxis.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns, then moves.
  static Affine Of(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  // The map that applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A map that flattens the plane has no inverse; it gives the one that sends everything to zero.
  Affine Inverse() const;
  // The upright box around a mapped rectangle.
  Rect Bounds(const Rect& rect) const;
  bool operator==(const Affine&) const = default;
};

// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

// None of these clamps t, so an ease may overshoot. At 1 each gives exactly `to`.
constexpr float Lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// The same direction as an angle from 0 up to, not including, 360.
float WrapDegrees(float degrees);

}  // namespace engine
