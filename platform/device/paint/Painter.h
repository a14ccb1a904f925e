// Turns a draw list into pixels. What stands still is snapped to whole pixels and copied as it was made, so
// it is sharp; only what is being scaled or turned is filtered.
#pragma once

#include "platform/device/paint/RasterCache.h"
#include "platform/ui/DrawList.h"

namespace device {

class Painter {
 public:
  // The assets must outlive it.
  explicit Painter(const engine::Folder& assets) : cache_(assets) {}

  void Paint(const engine::DrawList& list, Canvas& canvas);

 private:
  void Paint(const engine::DrawItem& item, engine::Vec2 screenCenter, Canvas& canvas);

  RasterCache cache_;
};

// Paints frames into memory, with no display.
class Screenshots {
 public:
  explicit Screenshots(const engine::Folder& assets) : painter_(assets) {}

  // Good until the next call.
  const Picture& Paint(const engine::DrawList& list);
  engine::Bitmap Take(const engine::DrawList& list);

 private:
  Painter painter_;
  Picture frame_;
};

}  // namespace device
