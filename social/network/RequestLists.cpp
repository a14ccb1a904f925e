#include "social/network/RequestLists.h"

#include <algorithm>

#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"

namespace Dervanto {
namespace {

constexpr char kPendingKey[] = "requests_to_delete";

void Append(std::string_view key, std::string entry) {
  std::vector<std::string> entries = PrefsX::GetStringArray(key);
  entries.push_back(std::move(entry));
  PrefsX::SetStringArray(key, entries);
}

}  // namespace

std::vector<std::string> PendingDeletions::All() { return PrefsX::GetStringArray(kPendingKey); }

bool PendingDeletions::Contains(const std::string& requestId) {
  return std::ranges::count(All(), requestId) > 0;
}

void PendingDeletions::Add(const std::string& requestId) { Append(kPendingKey, requestId); }

void PendingDeletions::Remove(const std::string& requestId) {
  std::vector<std::string> ids = All();
  if (std::erase(ids, requestId) == 0) return;
  // An empty list has no stored form.
  if (ids.empty()) return Prefs().DeleteKey(kPendingKey);
  PrefsX::SetStringArray(kPendingKey, ids);
}

void SentList::Add(const std::string& friendId) const {
  Append(key_,
         fmt::format("{}_{}", friendId, std::min(UtcNow() + kWaitSeconds * kTicksPerSecond, kMaxTicks)));
}

bool SentList::Blocks(std::string_view friendId) const {
  return std::ranges::any_of(PrefsX::GetStringArray(key_), [&](std::string_view entry) {
    // The last "_", since an id may hold one too.
    const std::size_t joint = entry.rfind('_');
    const auto until = joint == entry.npos ? std::nullopt : ParseTicks(entry.substr(joint + 1));
    if (!until) ReportBadStoredValue(key_);
    return until && *until > UtcNow() && entry.substr(0, joint) == friendId;
  });
}

}  // namespace Dervanto
