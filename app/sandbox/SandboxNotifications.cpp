/*
 * Keeps the schedule in memory and copies it to a JSON file. Send and CancelAll only change the
 * list and set changed_; Poll then announces what is due and saves. Times are local in memory and
 * UTC in the file, so the offset is added on reading and taken off on writing.
 */
#include "app/sandbox/SandboxNotifications.h"

#include <algorithm>

#include "framework/core/Json.h"

namespace sandbox {
namespace {

using namespace Dervanto;
using nlohmann::json;
using services::LocalNotification;

constexpr char kFile[] = "notifications.json";

// Reading and writing both walk this table, so a text field added here is kept in the file without
// further code.
constexpr std::pair<const char*, std::string LocalNotification::*> kTexts[] = {
    {"title", &LocalNotification::title},           {"text", &LocalNotification::text},
    {"smallIcon", &LocalNotification::smallIcon},   {"largeIcon", &LocalNotification::largeIcon},
    {"intentData", &LocalNotification::intentData}, {"tag", &LocalNotification::tag},
};

Ticks LocalOffset() { return GetHost().clock.LocalOffset(); }

}  // namespace

SandboxNotifications::SandboxNotifications() {
  const json file = ReadJsonObject(DataFolder(), kFile).value_or(json::object());
  // SaveChanges writes only "scheduled", so this text is gone from the file after the first save.
  if (file.contains("openedWith")) openedWith_ = JsonTextAt(file, "openedWith");
  for (const json& entry : file.value("scheduled", json::array())) {
    const auto fireTime = ParseIsoTime(JsonTextAt(entry, "fireTime"));
    if (!fireTime) LogWarning("{}: skipping a notification without a time", kFile);
    // Compared while still in UTC; the next lines turn it into local time. With an offset of two
    // hours, 10:00 in the file becomes 12:00 in memory.
    if (!fireTime || *fireTime <= UtcNow()) continue;
    LocalNotification& notification = scheduled_.emplace_back();
    notification.fireTime = *fireTime + LocalOffset();
    for (const auto& [key, field] : kTexts) notification.*field = JsonTextAt(entry, key);
  }
}

void SandboxNotifications::Send(const LocalNotification& notification, const std::string& /*channelId*/) {
  // A tag holds one waiting notification, and a new one replaces it. Those without a tag add up.
  if (!notification.tag.empty()) {
    std::erase_if(scheduled_, [&](const LocalNotification& other) { return other.tag == notification.tag; });
  }
  scheduled_.push_back(notification);
  changed_ = true;
}

void SandboxNotifications::CancelAll() {
  scheduled_.clear();
  changed_ = true;
}

std::optional<std::string> SandboxNotifications::OpeningIntentData() {
  // Hands the data over once; later calls get nothing.
  return std::exchange(openedWith_, {});
}

void SandboxNotifications::Poll() {
  // Takes the first due in list order, not the earliest, and only one for each call. Two that fall
  // due together arrive in successive calls.
  const auto due = std::ranges::find_if(
      scheduled_, [now = LocalNow()](const LocalNotification& waiting) { return waiting.fireTime <= now; });
  if (due != scheduled_.end()) {
    // Moved out and erased before the event, because a listener may call Send or CancelAll, which
    // would invalidate the iterator.
    const LocalNotification arrived = std::move(*due);
    scheduled_.erase(due);
    changed_ = true;
    received.Emit(arrived);
  }
  // Comes after the event, so whatever the listener scheduled is saved too.
  SaveChanges();
}

void SandboxNotifications::SaveChanges() {
  if (!std::exchange(changed_, false)) return;
  json entries = json::array();
  for (const LocalNotification& notification : scheduled_) {
    // Taking off the offset can leave the valid range: a local time of 0 with a positive offset
    // would turn negative, and becomes 0.
    const Ticks utc = std::clamp<Ticks>(notification.fireTime - LocalOffset(), 0, kMaxTicks);
    json& entry = entries.emplace_back();
    entry["fireTime"] = FormatDate(utc, "yyyy-MM-ddTHH:mm:ssZ");
    for (const auto& [key, field] : kTexts) entry[key] = notification.*field;
  }
  if (!DataFolder().Write(kFile, json{{"scheduled", entries}}.dump(2)))
    LogWarning("Could not write {}", kFile);
}

}  // namespace sandbox
