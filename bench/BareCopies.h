// The yardstick for painting: SDL's software renderer copying the textures of a frame, ready made, with no
// tint, scale or turn.
#pragma once

#include "platform/device/paint/Painter.h"

namespace bench {

class BareCopies {
 public:
  explicit BareCopies(const engine::Folder& assets) : painter_(assets) {}
  double SecondsFor(const engine::DrawList& list);

 private:
  device::Painter painter_;
};

}  // namespace bench
