#include "framework/core/StoredList.h"

#include <algorithm>
#include "framework/core/PrefsX.h"

namespace Dervanto {

std::vector<std::string> StoredList::All() const { return PrefsX::GetStringArray(key_); }

bool StoredList::Contains(std::string_view entry) const { return std::ranges::count(All(), entry) > 0; }

bool StoredList::Add(std::string entry) const {
  std::vector<std::string> entries = All();
  entries.push_back(std::move(entry));
  return PrefsX::SetStringArray(key_, entries);
}

void StoredList::Remove(std::string_view entry) const {
  std::vector<std::string> entries = All();
  if (std::erase(entries, entry) == 0) return;
  // An empty list has no stored form.
  if (entries.empty()) return Prefs().DeleteKey(key_);
  PrefsX::SetStringArray(key_, entries);
}

}  // namespace Dervanto
