/*
 * Stores a card's picks as eighty flags and turns them back into a set. Set reads the stored
 * picks, changes one and writes them all; a missing or bad value counts as no picks.
 */
#include "games/keno/rules/SavedPicks.h"

#include <vector>

#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"

namespace Dervanto {

std::optional<KenoNumberSet> SavedPicks::Load() const {
  if (!Prefs().HasKey(key_)) return std::nullopt;

  const std::vector<bool> flags = PrefsX::GetBoolArray(key_);
  if (flags.size() == kKenoNumbers) {
    KenoNumberSet picks;
    for (int i = 0; i < kKenoNumbers; ++i) picks[i] = flags[i];
    if (picks.count() <= kKenoMaxPicks) return picks;
    LogError("Something wrong with RestoreSelections PickCount: {}", picks.count());
  } else {
    ReportBadStoredValue(key_);
  }
  // Deleting the bad value means that the next Load finds no key instead of reporting it again.
  Clear();
  return std::nullopt;
}

void SavedPicks::Set(int number, bool selected) const {
  // The limit of ten is the caller's to keep: with an eleventh pick stored, the next Load would
  // delete them all.
  const KenoNumberSet picks = Load().value_or(KenoNumberSet{}).set(number - 1, selected);
  std::vector<bool> flags(kKenoNumbers);
  for (int i = 0; i < kKenoNumbers; ++i) flags[i] = picks[i];
  PrefsX::SetBoolArray(key_, flags);
  Prefs().Flush();
}

void SavedPicks::Clear() const {
  Prefs().DeleteKey(key_);
  Prefs().Flush();
}

}  // namespace Dervanto
