// How wide text is. The device provides this; without it, labels lay text out by an estimate.
#pragma once

#include <string_view>

#include "platform/ui/Sprite.h"

namespace engine {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // The width of one line of valid UTF-8, in ems.
  virtual float Width(Font font, std::string_view text) = 0;
};

}  // namespace engine
