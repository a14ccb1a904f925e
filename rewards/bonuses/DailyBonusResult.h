// The result of the daily wheel, kept from the Spin press, which draws it, until it is collected. The press
// stores it in the flush that marks the day's spin as used, before the wheel moves, so a restart at any
// moment shows this result to collect, never a new spin. Stored as JSON under "daily_bonus_result", in coins:
//   {"wedge":2,"spin":5000,"friends":300,"streak":200}
// and "doubled":true once a video has doubled it, from the moment the video's reward is reported. A record
// that an older run left has no "wedge" and is still paid. A record that can't be right (a value that no
// wedge holds, a wedge that does not hold its value) is logged, dropped and never paid.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/StoredRecord.h"

namespace Dervanto {

struct DailyBonusResult {
  std::optional<int> wedge;      // Where the wheel stops.
  std::int64_t spin = 0;         // That wedge's value.
  std::int64_t friendBonus = 0;  // For the friends who play, as counted at the spin.
  std::int64_t streakBonus = 0;  // For the streak of days, as it stood at the spin.
  bool doubled = false;

  std::int64_t Total() const { return spin + friendBonus + streakBonus; }
  // What its collect pays.
  std::int64_t Payout() const { return doubled ? 2 * Total() : Total(); }
};

std::optional<DailyBonusResult> ParseDailyResult(std::string_view text);
std::string WriteDailyResult(const DailyBonusResult& result);

inline constexpr StoredRecord<DailyBonusResult> kDailyBonusResult{
    "daily_bonus_result", "the daily bonus's result",
    "The daily bonus that you spun could not be read, so it could not be paid.", ParseDailyResult,
    WriteDailyResult};

inline std::optional<DailyBonusResult> StoredDailyResult() { return kDailyBonusResult.Find(); }
// Doubles the result that waits, if one does, and saves that at once.
void MarkDailyResultDoubled();

}  // namespace Dervanto
