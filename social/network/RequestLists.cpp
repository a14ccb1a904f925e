#include "social/network/RequestLists.h"

#include <algorithm>

#include "framework/core/StoredList.h"
#include "framework/core/StoredValues.h"

namespace Dervanto {
namespace {

constexpr StoredList kPending{"requests_to_delete"};

std::string SentEntry(std::string_view friendId) {
  return fmt::format("{}_{}", friendId,
                     std::min(UtcNow() + SentList::kWaitSeconds * kTicksPerSecond, kMaxTicks));
}

}  // namespace

std::vector<std::string> PendingDeletions::All() { return kPending.All(); }

bool PendingDeletions::Contains(const std::string& requestId) { return kPending.Contains(requestId); }

void PendingDeletions::Add(const std::string& requestId) { kPending.Add(requestId); }

void PendingDeletions::Remove(const std::string& requestId) { kPending.Remove(requestId); }

void PendingDeletions::Mend(const std::vector<std::string>& onHand) { kPending.Mend(onHand); }

void SentList::Add(const std::string& friendId) const { StoredList(key_).Add(SentEntry(friendId)); }

void SentList::Mend(const std::vector<std::string>& listed) const {
  if (!StoredList(key_).IsDamaged()) return;
  std::vector<std::string> entries;
  for (const std::string& friendId : listed) entries.push_back(SentEntry(friendId));
  StoredList(key_).Mend(entries);
}

bool SentList::Blocks(std::string_view friendId) const {
  // Any friend might have been sent one a moment ago.
  if (StoredList(key_).IsDamaged()) return true;
  return std::ranges::any_of(StoredList(key_).All(), [&](std::string_view entry) {
    // The last "_", since an id may hold one too.
    const std::size_t joint = entry.rfind('_');
    const auto until = joint == entry.npos ? std::nullopt : ParseTicks(entry.substr(joint + 1));
    if (!until) ReportBadStoredValue(key_);
    return until && *until > UtcNow() && entry.substr(0, joint) == friendId;
  });
}

}  // namespace Dervanto
