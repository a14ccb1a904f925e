// What the two timed bonuses and their reminders share. The hourly timer's key is in StoredValues.h, because
// the games read it too.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/StoredValues.h"
#include "rewards/Countdown.h"

namespace Dervanto {

inline constexpr char kNextDailyBonusTimeKey[] = "next_daily_bonus_time";

inline std::string CountdownText(std::string_view timerKey) {
  return TimeLeftText(SecondsUntilStoredTime(timerKey));
}

}  // namespace Dervanto
