// Draws with the processor, but only where a frame differs from the one before: a glint on a button must not
// cost a whole screen.
#pragma once

#include <vector>

#include "platform/device/paint/Canvas.h"

namespace device {

class PatchCanvas : public Canvas {
 public:
  // A frame is Begin, the drawing, End. Its first stroke must be opaque and fill it, as a Painter's is.
  // The target must still hold the last frame, unless it has another size or Forget was called.
  void Begin(PixelView target);
  // Gives the areas that it changed.
  const std::vector<Area>& End();
  // The next frame is drawn whole.
  void Forget() { strokes_.clear(); }

  Area Bounds() const override { return {0, 0, target_.width, target_.height}; }
  void Fill(const Area& area, const engine::Color& color) override;
  void Copy(const RasterPtr& raster, int x, int y, const Ink& ink) override;
  void Warp(const RasterPtr& raster, const engine::Affine& map, const Ink& ink) override;

 private:
  struct Stroke {
    RasterPtr raster;  // None for a fill. Held, so that no other raster can take its address.
    engine::Affine map;
    bool warped = false;
    Ink ink;  // Its clip is cut down to the pixels that the stroke may touch.

    bool operator==(const Stroke&) const = default;
  };

  void Add(Stroke stroke, const Area& reach);
  void FindPatches();
  void AddPatch(Area area);

  PixelView target_{};
  std::vector<Stroke> strokes_, before_;
  std::vector<Area> patches_;  // None of them overlap.
};

}  // namespace device
