// The game's two faces: how wide a line is, and its pixels.
#pragma once

#include <array>
#include <memory>

#include "platform/device/paint/Shapes.h"
#include "platform/engine/Host.h"
#include "platform/ui/FontMetrics.h"

namespace device {

class Fonts : public engine::FontMetrics {
 public:
  // Throws DeviceError when the assets lack a font.
  explicit Fonts(const engine::Folder& assets);
  ~Fonts() override;

  float Width(engine::Font font, std::string_view text) override;
  Raster Rasterise(const engine::TextLine& line, const RasterSize& size);

 private:
  struct Face;
  Face& FaceOf(engine::Font font) { return *faces_[static_cast<int>(font)]; }

  std::array<std::unique_ptr<Face>, 2> faces_;
};

}  // namespace device
