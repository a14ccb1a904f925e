// Reading and writing picture files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Sprite.h"

namespace services {

class ImageCodec {
 public:
  virtual ~ImageCodec() = default;
  // PNG or JPEG; none for bytes that are neither, or that claim an absurd size.
  virtual std::optional<engine::Bitmap> Decode(std::string_view bytes) = 0;
  virtual std::string EncodePng(const engine::Bitmap& bitmap) = 0;
};

}  // namespace services
