/*
 * Reads the whole list from the store for each operation and writes it back whole after a change;
 * the object itself holds only the key. TryGetStringArray gives none for a damaged list, and each
 * method settles from that what the damage means for it.
 */
#include "framework/core/StoredList.h"

#include <algorithm>

#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"

namespace Dervanto {

std::vector<std::string> StoredList::All() const { return PrefsX::GetStringArray(key_); }

bool StoredList::IsDamaged() const { return !PrefsX::TryGetStringArray(key_); }

bool StoredList::Contains(std::string_view entry) const {
  const auto entries = PrefsX::TryGetStringArray(key_);
  return !entries || std::ranges::count(*entries, entry) > 0;
}

bool StoredList::Add(std::string entry) const {
  auto entries = PrefsX::TryGetStringArray(key_);
  if (!entries) {
    LogError("Not adding to the damaged list {}: it is kept as it is, and counts as holding everything",
             key_);
    return false;
  }
  // Duplicates are not looked for: an entry added twice is stored twice, and Remove erases both.
  entries->push_back(std::move(entry));
  return PrefsX::SetStringArray(key_, *entries);
}

void StoredList::Remove(std::string_view entry) const {
  auto entries = PrefsX::TryGetStringArray(key_);
  if (!entries || std::erase(*entries, entry) == 0) return;
  // An empty list has no stored form.
  if (entries->empty()) return Prefs().DeleteKey(key_);
  PrefsX::SetStringArray(key_, *entries);
}

bool StoredList::Mend(const std::vector<std::string>& couldHold) const {
  if (!IsDamaged()) return false;
  std::vector<std::string> entries;
  for (const std::string& entry : couldHold) {
    if (PrefsX::FitsStringArray(entry) && std::ranges::count(entries, entry) == 0) entries.push_back(entry);
  }
  const Preferences::Batch batch(Prefs());
  // Must come before the key is deleted or overwritten, since it copies the entry as it stands.
  // The batch spans the copy and the replacement.
  const std::string aside = SetAsideDamaged(key_, {key_});
  if (entries.empty()) {
    Prefs().DeleteKey(key_);
  } else {
    PrefsX::SetStringArray(key_, entries);
  }
  LogError(
      "The list {} is damaged. It is kept as it was under {}, and holds from now the {} that it could "
      "have held when the damage was found.",
      key_, aside, entries.size());
  return true;
}

}  // namespace Dervanto
