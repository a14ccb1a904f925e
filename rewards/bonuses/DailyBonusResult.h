// The result of the daily wheel, kept from the wheel's stop until it is collected: the stop marks the day's
// spin as used, so a restart shows this result to collect, never a new spin. Stored as JSON under
// "daily_bonus_result", in coins:
//   {"spin":5000,"friends":300,"streak":200}
// and "doubled":true once a video has doubled it, from the moment the video's reward is reported.
// A stored result that can't be right is logged, dropped and never paid. Only the doubling and that drop
// flush.
#pragma once

#include <cstdint>
#include <optional>

namespace Dervanto {

struct DailyBonusResult {
  std::int64_t spin = 0;         // The wheel's value.
  std::int64_t friendBonus = 0;  // For the friends who play, as counted at the stop.
  std::int64_t streakBonus = 0;  // For the streak of days, as it stood at the stop.
  bool doubled = false;

  std::int64_t Total() const { return spin + friendBonus + streakBonus; }
};

std::optional<DailyBonusResult> StoredDailyResult();
void StoreDailyResult(const DailyBonusResult& result);
void ForgetDailyResult();
// Doubles the result that waits, if one does, and saves that at once.
void MarkDailyResultDoubled();

}  // namespace Dervanto
