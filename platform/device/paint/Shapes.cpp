#include "platform/device/paint/Shapes.h"

#include <cmath>
#include <numbers>

namespace device {
namespace {

using engine::Color;
using engine::Vec2;

// Premultiplied blue, green, red and alpha, from 0 to 1.
using Paint = float __attribute__((vector_size(16)));

Paint PaintOf(const Color& color) {
  const auto unit = [](float value) { return std::clamp(value, 0.f, 1.f); };
  return Paint{unit(color.b), unit(color.g), unit(color.r), 1} * unit(color.a);
}

inline Paint Over(Paint source, Paint below) { return source + below * (1 - source[3]); }

// `rounding` runs from 0 to 1; varying it from pixel to pixel hides the bands of a slow gradient.
inline Pixel Pack(Paint paint, float rounding = 0.5f) {
  using Whole = int __attribute__((vector_size(16)));
  const Whole bytes = __builtin_convertvector(paint * 255 + rounding, Whole);
  return Pixel(bytes[3]) << 24 | bytes[2] << 16 | bytes[1] << 8 | bytes[0];
}

constexpr float kDither[2][2] = {{0.125f, 0.625f}, {0.875f, 0.375f}};

// How much of a pixel is inside an outline, given its centre's distance outside of it.
inline float Coverage(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

struct RoundedRect {
  RoundedRect(const engine::Rect& rect, float wantedRadius)
      : center(rect.Center()),
        radius(std::max(0.f, std::min({wantedRadius, rect.width / 2, rect.height / 2}))),
        core(rect.Size() / 2 - Vec2{radius, radius}) {}

  float Distance(Vec2 p) const {
    const float x = std::abs(p.x - center.x) - core.x, y = std::abs(p.y - center.y) - core.y;
    return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
  }

  Vec2 center;
  float radius;
  Vec2 core;  // Half the size, less the radius.
};

// Whole pixels keep straight edges crisp, and a thin line never vanishes.
int LinePixels(float units, const RasterSize& size) {
  return units > 0 ? static_cast<int>(std::clamp(std::round(units * size.scale), 1.f, 1024.f)) : 0;
}

}  // namespace

Raster RasteriseBox(const engine::Box& box, const RasterSize& size) {
  const float width = size.width, height = size.height;
  const int border = LinePixels(box.borderWidth, size), drop = LinePixels(box.shadow, size);
  const float inset = std::max(border + LinePixels(1, size), LinePixels(3, size));
  const RoundedRect body({0, 0, width, height}, box.radius * size.scale);
  const RoundedRect shadow({0, float(drop), width, height}, body.radius);
  const RoundedRect gloss({inset, inset, width - 2 * inset, std::round(height * 0.46f) - inset},
                          body.radius - inset / 2);
  const Paint top = PaintOf(box.top), bottom = PaintOf(box.bottom), edge = PaintOf(box.border);
  const Paint shade = PaintOf(kShadowColor), shine = PaintOf(Color::White().WithAlpha(box.gloss));
  const float reach = body.center.Length();
  // Further than this from both sides, and with no radial fill, a row changes only by its dithering.
  const int side = static_cast<int>(body.radius + inset) + 2;

  Picture picture(size.width, size.height + drop);
  for (int y = 0; y < picture.height; ++y) {
    Pixel* row = picture.Row(y);
    for (int x = 0; x < (size.width + 1) / 2; ++x) {
      if (x >= side + 2 && !box.radial) {
        row[x] = row[size.width - 1 - x] = row[x - 2];
        continue;
      }
      const Vec2 p{x + 0.5f, y + 0.5f}, out = p - body.center;
      const float along = box.radial ? std::sqrt(out.x * out.x + out.y * out.y) / reach : p.y / height;
      const float distance = body.Distance(p), inside = Coverage(distance);
      Paint paint = top + (bottom - top) * std::min(along, 1.f);
      if (box.gloss > 0) {
        // On a disc or a pill the highlight would otherwise reach past the curve.
        paint = Over(shine * Coverage(std::max(gloss.Distance(p), distance + inset)), paint);
      }
      if (border > 0 && inside > 0) paint = Over(edge * (1 - Coverage(distance + border) / inside), paint);
      paint *= inside;
      if (drop > 0) paint += shade * (Coverage(shadow.Distance(p)) * (1 - inside));
      row[x] = row[size.width - 1 - x] = Pack(paint, paint[3] > 0.999f ? kDither[y & 1][x & 1] : 0.5f);
    }
  }
  return Raster(picture);
}

Raster RasteriseWedge(const engine::Wedge& wedge, const RasterSize& size) {
  const float radius = std::min(size.width, size.height) / 2.f;
  const float half = std::clamp(wedge.degrees, 0.f, 360.f) * std::numbers::pi_v<float> / 360;
  const Vec2 side{std::sin(half), std::cos(half)};
  const float line = wedge.edgeWidth * size.scale;
  const Paint white = PaintOf(Color::White()), edge = PaintOf(wedge.edge);

  Picture picture(size.width, size.height);
  for (int y = 0; y < size.height; ++y) {
    for (int x = size.width / 2; x < size.width; ++x) {
      const Vec2 p{x + 0.5f - size.width / 2.f, size.height / 2.f - y - 0.5f};
      const float length = std::sqrt(p.x * p.x + p.y * p.y);
      const float across = p.x * side.y - p.y * side.x;
      const float toSide = wedge.degrees >= 360              ? -radius
                           : p.x * side.x + p.y * side.y > 0 ? across
                                                             : std::copysign(length, across);
      // Neighbours overlap by half a pixel, or what lies behind would show through the seam.
      const float inside = Coverage(std::max(length - radius, toSide - 0.5f));
      if (inside == 0) continue;
      // They share the line between them as well.
      const float rim = line > 0 ? 1 - Coverage(std::max(length - radius + line, toSide + line / 2)) : 0;
      picture.Row(y)[x] = picture.Row(y)[size.width - 1 - x] = Pack(Over(edge * rim, white) * inside);
    }
  }
  return Raster(picture);
}

}  // namespace device
