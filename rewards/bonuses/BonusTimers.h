// What the two timed bonuses and their reminders share. The hourly timer's key is in StoredValues.h, because
// the games read it too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/StoredValues.h"
#include "rewards/Countdown.h"

namespace Dervanto {

inline constexpr char kNextDailyBonusTimeKey[] = "next_daily_bonus_time";

// A timer key with the longest wait that it can hold.
struct BonusTimer {
  const char* key;
  std::int64_t seconds;
};

inline constexpr BonusTimer kHourlyTimer{kNextHourlyBonusTimeKey, AppSpecificConstants::HourlyBonusTime};
inline constexpr BonusTimer kDailyTimer{kNextDailyBonusTimeKey, AppSpecificConstants::DailyBonusInterval};
inline constexpr BonusTimer kSpeedUpTimer{"speed_up_cooldown_time",
                                          AppSpecificConstants::SpeedUpCoolDownTime};

inline std::int64_t SecondsLeft(const BonusTimer& timer) {
  return SecondsUntilDeadline(timer.key, timer.seconds);
}
inline std::string CountdownText(const BonusTimer& timer) { return TimeLeftText(SecondsLeft(timer)); }

}  // namespace Dervanto
