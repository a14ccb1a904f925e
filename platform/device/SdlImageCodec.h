// Picture files, through SDL_image.
#pragma once

#include "platform/services/ImageCodec.h"

namespace device {

class SdlImageCodec : public services::ImageCodec {
 public:
  std::optional<engine::Bitmap> Decode(std::string_view bytes) override;
  // Empty for a bitmap that has no pixels, or too few.
  std::string EncodePng(const engine::Bitmap& bitmap) override;
};

}  // namespace device
