// How the bonuses and the offers show the time that is left.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Text.h"

namespace Dervanto {

// "01:59:59". Whole days, which only a clock that was set back can bring, are left out.
inline std::string TimeLeftText(std::int64_t seconds) {
  constexpr std::int64_t kSecondsPerDay = 86'400;
  return engine::FormatCountdown(seconds % kSecondsPerDay);
}

}  // namespace Dervanto
