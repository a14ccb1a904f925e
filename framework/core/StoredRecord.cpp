/*
 * Logs a refused record, deletes it and notes the loss for the player, with one flush after both
 * changes.
 */
#include "framework/core/StoredRecord.h"

#include <fmt/format.h>

#include "framework/core/DamageNotice.h"
#include "platform/engine/Text.h"

namespace Dervanto {

void DropDamagedRecord(std::string_view key, std::string_view what, std::string_view told) {
  const auto entry = Prefs().All().find(key);
  if (entry == Prefs().All().end()) return;
  // Made before DeleteKey, which removes the entry that the iterator points to.
  const std::string text =
      std::visit([](const auto& value) { return fmt::format("{}", value); }, entry->second);
  LogError("Dropping the damaged record of {}, unpaid: {}", what, Loggable(text));
  Prefs().DeleteKey(key);
  NoteDroppedRound(told);
  Prefs().Flush();
}

}  // namespace Dervanto
