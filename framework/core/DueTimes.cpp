/*
 * Collects the keys of due times and, after damage to the store, writes kMaxTicks under those that
 * are no longer there.
 */
#include "framework/core/DueTimes.h"

#include <vector>

#include "framework/core/StoredValues.h"

namespace Dervanto {
namespace {

struct DueTimes {
  std::vector<std::string_view> keys;
};

}  // namespace

// Keeps the view without copying the text, so the key must outlive the list, as a constant does.
void RegisterDueTime(std::string_view key) { PerGame<DueTimes>().keys.push_back(key); }

void MarkLostDueTimes(const Preferences::Batch& batch) {
  for (const std::string_view key : PerGame<DueTimes>().keys) {
    // A due time that survived the damage keeps its value.
    if (batch.preferences().HasKey(key)) continue;
    LogInfo("The due time {} may have been lost with the damage; it waits its whole interval", key);
    StoreTime(key, kMaxTicks);
  }
}

}  // namespace Dervanto
