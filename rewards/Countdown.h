// How the bonuses and the offers show the time that is left.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Text.h"

namespace Dervanto {

// "01:59:59" below a day. A wait of a day or more (the daily bonus just after its collect, the speed-up's
// cooldown) puts the days in front, "1d 00:00:00", so that it never reads as less than it is.
inline std::string TimeLeftText(std::int64_t seconds) {
  constexpr std::int64_t kSecondsPerDay = 86'400;
  if (seconds < kSecondsPerDay) return engine::FormatCountdown(seconds);
  return std::to_string(seconds / kSecondsPerDay) + "d " + engine::FormatCountdown(seconds % kSecondsPerDay);
}

}  // namespace Dervanto
