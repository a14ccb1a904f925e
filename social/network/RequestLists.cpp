#include "social/network/RequestLists.h"

#include <algorithm>
#include <map>

#include "framework/core/Json.h"
#include "framework/core/StoredList.h"
#include "framework/core/StoredValues.h"

namespace Dervanto {
namespace {

constexpr StoredList kPending{"requests_to_delete"};

constexpr Ticks kWait = SentList::kWaitSeconds * kTicksPerSecond;

std::string SentEntry(std::string_view friendId) {
  return fmt::format("{}_{}", friendId, std::min(UtcNow() + kWait, kMaxTicks));
}

// Beside each list, under "<key>_boot": the boot in which its latest sends were made and, for each friend
// sent one in it, the boot clock's reading from which another may be sent. In that boot the wait is measured
// by the boot clock alone, which the player can't set, so a wall clock set ahead frees nobody early. After a
// new boot the times in the list itself tell. A record that can't be read is as none: the list's times tell.
//   {"boot":"<boot id>","until":{"1002":8640000000000}}
std::string BootKey(std::string_view key) { return fmt::format("{}_boot", key); }

std::map<std::string, Ticks> BootWaits(std::string_view key) {
  std::map<std::string, Ticks> waits;
  const std::string bootKey = BootKey(key);
  if (!Prefs().HasKey(bootKey)) return waits;
  const auto record = ParseJsonObject(Prefs().GetString(bootKey));
  const auto until = record ? record->find("until") : nlohmann::json::const_iterator();
  if (!record || until == record->end() || !until->is_object() ||
      !record->value("boot", nlohmann::json()).is_string()) {
    ReportBadStoredValue(bootKey);
    return waits;
  }
  if ((*record)["boot"] != BootId()) return waits;
  for (const auto& item : until->items()) {
    if (const auto ticks = JsonIntegerAt(*until, item.key())) waits.emplace(item.key(), *ticks);
  }
  return waits;
}

// Each friend that `sent` names is held back for a whole wait of the boot clock from now.
void KeepBootWaits(std::string_view key, const std::vector<std::string>& sent) {
  std::map<std::string, Ticks> waits = BootWaits(key);
  std::erase_if(waits, [](const auto& wait) { return wait.second <= SinceBoot(); });
  for (const std::string& friendId : sent) waits[friendId] = std::min(SinceBoot() + kWait, kMaxTicks);
  Prefs().SetString(BootKey(key), WriteJson(nlohmann::json{{"boot", BootId()}, {"until", waits}}));
}

}  // namespace

std::vector<std::string> PendingDeletions::All() { return kPending.All(); }

bool PendingDeletions::Contains(const std::string& requestId) { return kPending.Contains(requestId); }

void PendingDeletions::Add(const std::string& requestId) { kPending.Add(requestId); }

void PendingDeletions::Remove(const std::string& requestId) { kPending.Remove(requestId); }

void PendingDeletions::Mend(const std::vector<std::string>& onHand) { kPending.Mend(onHand); }

void SentList::Add(const std::string& friendId) const {
  if (StoredList(key_).Add(SentEntry(friendId))) KeepBootWaits(key_, {friendId});
}

void SentList::Mend(const std::vector<std::string>& listed) const {
  if (!StoredList(key_).IsDamaged()) return;
  std::vector<std::string> entries;
  for (const std::string& friendId : listed) entries.push_back(SentEntry(friendId));
  StoredList(key_).Mend(entries);
  KeepBootWaits(key_, listed);
}

bool SentList::Blocks(std::string_view friendId) const {
  // Any friend might have been sent one a moment ago.
  if (StoredList(key_).IsDamaged()) return true;
  const auto waits = BootWaits(key_);
  if (const auto wait = waits.find(std::string(friendId)); wait != waits.end())
    return SinceBoot() < wait->second;
  return std::ranges::any_of(StoredList(key_).All(), [&](std::string_view entry) {
    // The last "_", since an id may hold one too.
    const std::size_t joint = entry.rfind('_');
    const auto until = joint == entry.npos ? std::nullopt : ParseTicks(entry.substr(joint + 1));
    if (!until) ReportBadStoredValue(key_);
    return until && *until > UtcNow() && entry.substr(0, joint) == friendId;
  });
}

}  // namespace Dervanto
