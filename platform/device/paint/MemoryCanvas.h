// Draws with the processor. SDL's software renderer is several times slower at whatever is tinted, scaled or
// turned, which is most of what this game animates, and it can't blend premultiplied pixels.
#pragma once

#include <vector>

#include "platform/device/paint/Canvas.h"

namespace device {

// The pixels within `clip` that a picture may touch when it is drawn through `map`.
Area WarpedArea(const Picture& picture, const engine::Affine& map, const Area& clip);

class MemoryCanvas : public Canvas {
 public:
  explicit MemoryCanvas(PixelView target) : target_(target) {}

  Area Bounds() const override { return {0, 0, target_.width, target_.height}; }
  void Fill(const Area& area, const engine::Color& color) override;
  void Copy(const RasterPtr& raster, int x, int y, const Ink& ink) override;
  void Warp(const RasterPtr& raster, const engine::Affine& map, const Ink& ink) override;

 private:
  PixelView target_;
  std::vector<Pixel> row_;
};

}  // namespace device
