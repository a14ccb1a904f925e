// Where a painter puts its rasters: memory, or a graphics card. Positions are pixels from the top left.
#pragma once

#include <memory>

#include "platform/device/paint/Raster.h"

namespace device {

struct Ink {
  engine::Color tint;
  float glow = 0;  // The tinted pixels are added once more at this strength.
  Area clip;       // Within the canvas.

  bool operator==(const Ink&) const = default;
};

class Canvas {
 public:
  // A canvas may keep something of its own for as long as the raster lives.
  using RasterPtr = std::shared_ptr<const Raster>;

  virtual ~Canvas() = default;
  virtual Area Bounds() const = 0;
  virtual void Fill(const Area& area, const engine::Color& color) = 0;
  // Pixel for pixel, with the picture's top left corner at (x, y).
  virtual void Copy(const RasterPtr& raster, int x, int y, const Ink& ink) = 0;
  // Smoothly filtered. The map, from the picture's pixels to the canvas's, has no shear.
  virtual void Warp(const RasterPtr& raster, const engine::Affine& map, const Ink& ink) = 0;
};

}  // namespace device
