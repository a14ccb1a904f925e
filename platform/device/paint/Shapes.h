// Boxes and wedges, anti-aliased by each pixel's distance from the outline.
#pragma once

#include "platform/device/paint/Raster.h"

namespace device {

// What a sprite's shadow is drawn in.
inline constexpr engine::Color kShadowColor{0.02f, 0, 0.07f, 0.45f};

// The size of a sprite's rectangle in pixels, and the pixels to one of its units.
struct RasterSize {
  int width;
  int height;
  float scale;
  bool operator==(const RasterSize&) const = default;
};

Raster RasteriseBox(const engine::Box& box, const RasterSize& size);
Raster RasteriseWedge(const engine::Wedge& wedge, const RasterSize& size);

}  // namespace device
