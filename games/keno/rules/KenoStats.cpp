/*
 * Keeps five counters in the preference store and updates them after a round. A win adds to the
 * total and the streak and may raise the two records; a loss only counts the round and ends the
 * streak.
 */
#include "games/keno/rules/KenoStats.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"

namespace Dervanto {
namespace {

void Increment(const KenoStats::Counter& counter) { counter.Set(SaturatingAdd(counter.Get(), 1)); }

void RaiseTo(const KenoStats::Counter& record, std::int64_t value) {
  if (value > record.Get()) record.Set(value);
}

}  // namespace

// The strings are the stored keys; with a changed key, Get finds nothing and the count starts at
// zero.
const KenoStats::Counter KenoStats::RoundsPlayed{"keno.rounds_played"};
const KenoStats::Counter KenoStats::TotalWins{"keno.total_wins"};
const KenoStats::Counter KenoStats::BiggestWin{"keno.biggest_win"};
const KenoStats::Counter KenoStats::ConsecutiveWins{DefaultAppSpecificConstants::StatKenoConsecutiveWinsName};
const KenoStats::Counter KenoStats::MostConsecutiveWins{"keno.most_consecutive_wins"};

std::int64_t KenoStats::Counter::Get() const { return StoredLong(key_).value_or(0); }
void KenoStats::Counter::Set(std::int64_t value) const { PrefsX::SetLong(key_, value); }

void KenoStats::RecordRound(std::int64_t coinsWon) {
  Increment(RoundsPlayed);
  if (coinsWon <= 0) {
    ConsecutiveWins.Set(0);
    return;
  }
  Increment(TotalWins);
  RaiseTo(BiggestWin, coinsWon);
  Increment(ConsecutiveWins);
  // The streak must have grown first: with a streak and a record of 4, a win makes both 5.
  RaiseTo(MostConsecutiveWins, ConsecutiveWins.Get());
}

}  // namespace Dervanto
