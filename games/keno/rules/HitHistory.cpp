/*
 * Keeps drawn numbers in one stored array, trims the oldest, and counts them for the hot and cold
 * lists. The history must be read before a round is added, since each update overwrites the whole
 * stored array.
 */
#include "games/keno/rules/HitHistory.h"

#include <algorithm>

#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"
#include "games/keno/rules/KenoRules.h"

namespace Dervanto {
namespace {

constexpr const char* kKey = "keno_hit_history";
constexpr std::size_t kMaxLength = 1000;

bool IsKenoNumber(int number) { return number >= 1 && number <= kKenoNumbers; }

}  // namespace

void HitHistory::RetreiveHitHistory() {
  numbers_.clear();
  if (!Prefs().HasKey(kKey)) {
    LogWarning("RetreiveHitHistory has no key keno_hit_history");
    return;
  }
  LogInfo("RetreiveHitHistory has key keno_hit_history");
  numbers_ = PrefsX::GetIntArray(kKey);
  // CountsAscending uses each number as an index, so a single one outside 1 to 80 discards the
  // whole history.
  if (numbers_.size() > kMaxLength || !std::ranges::all_of(numbers_, IsKenoNumber)) {
    ReportBadStoredValue(kKey);
    numbers_.clear();
  }
}

void HitHistory::UpdateHitHistory(const std::vector<int>& hitList) {
  numbers_.insert(numbers_.end(), hitList.begin(), hitList.end());
  // At 1,020 numbers the oldest twenty go, which leaves 1,000; this relies on rounds of twenty.
  if (numbers_.size() > kMaxLength) numbers_.erase(numbers_.begin(), numbers_.begin() + kKenoBalls);
  PrefsX::SetIntArray(kKey, numbers_);
}

NumberCounts HitHistory::CountsAscending() const {
  NumberCounts counts;
  for (int number = 1; number <= kKenoNumbers; ++number) counts.emplace_back(number, 0);
  for (int number : numbers_) ++counts.at(number - 1).second;
  std::ranges::stable_sort(counts, {}, &NumberCounts::value_type::second);
  return counts;
}

}  // namespace Dervanto
