// Pay-table colours run from black to yellow, so the text on them has to be chosen to suit.
#pragma once

#include "platform/engine/Math.h"

namespace Dervanto {

constexpr engine::Color ReadableOn(engine::Color background) {
  const float brightness = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
  return brightness > 0.58f ? engine::Color::Hex(0x170d33) : engine::Color::White();
}

}  // namespace Dervanto
