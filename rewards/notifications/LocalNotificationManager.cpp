/*
 * Turns stored bonus deadlines and a table of fixed delays into notifications on the device.
 * ScheduleLocalNotifications clears the device, then adds the invitations and both bonus
 * reminders, while the two Reschedule methods renew one reminder alone. Built-in and configured
 * texts alike end in ScheduleLocalNotification, which hands them to ScheduleAndroidNotification
 * and then reports to analytics. A bonus's delay is worked out from its stored timer at the moment
 * of the call, so the timer must be stored first.
 */
#include "rewards/notifications/LocalNotificationManager.h"

#include <algorithm>
#include <cmath>

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Json.h"
#include "platform/engine/Text.h"
#include "platform/services/LocalNotifications.h"
#include "rewards/bonuses/BonusTimers.h"

namespace Dervanto {
namespace {

using Config = AppSpecificConstants;
using Manager = LocalNotificationManager;
using nlohmann::json;
using services::LocalNotifications;

// Also decides the tag in ScheduleAndroidNotification: a bonus type with this same text would lose
// its tag.
constexpr char kReengagement[] = "Reengagement";
constexpr int kLongestDelay = std::numeric_limits<int>::max();

// Filled and unpacked by position. Title and message share a type, so swapping them in one place
// would still compile.
struct Invitation {
  int seconds;
  const char* title;
  const char* message;
};

constexpr Invitation kInvitations[] = {
    {Config::FirstDefaultNotificaitonTime, Config::FirstBonusNotificationTitle,
     Config::FirstBonusNotificationMessage},
    {Config::SecondDefaultNotificaitonTime, Config::SecondBonusNotificationTitle,
     Config::SecondBonusNotificationMessage},
    {Config::ThirdDefaultNotificaitonTime, Config::ThirdBonusNotificationTitle,
     Config::ThirdBonusNotificationMessage},
    {Config::FourthDefaultNotificaitonTime, Config::FourthBonusNotificationTitle,
     Config::FourthBonusNotificationMessage},
};

struct BonusReminder {
  const char* type;
  const char* identifier;
  const char* timerKey;
  std::int64_t longestWait;  // The timer's own interval; see StoredDeadline.
  const char* setting;
  const char* title;
  const char* message;
  const char* logLine;
  bool logsSetting = false;
};

constexpr BonusReminder kHourly{.type = "HourlyBonus",
                                .identifier = "7200",
                                .timerKey = kNextHourlyBonusTimeKey,
                                .longestWait = Config::HourlyBonusTime,
                                .setting = "local_notifications_hourly_bonus",
                                .title = Config::HourlyBonusNotificationTitle,
                                .message = Config::HourlyBonusNotificationMessage,
                                .logLine = "schedule hourly bonus notification in",
                                .logsSetting = true};
constexpr BonusReminder kDaily{.type = "DailyBonus",
                               .identifier = "86400",
                               .timerKey = kNextDailyBonusTimeKey,
                               .longestWait = Config::DailyBonusInterval,
                               .setting = "local_notifications_daily_bonus",
                               .title = Config::DailyBonusNotificationTitle,
                               .message = Config::DailyBonusNotificationMessage,
                               .logLine = "schedule daily bonus notificaiton in"};

// The delay doubles as the identifier: a configured bonus reminder with 5,400 seconds left goes
// out as "5400", where the built-in hourly one is "7200" however long is left.
void ScheduleConfigured(const std::string& type, int seconds, const json& texts) {
  Manager::ScheduleLocalNotification(type, std::to_string(seconds), seconds, JsonTextAt(texts, "title"),
                                     JsonTextAt(texts, "message"), JsonTextAt(texts, "android_small_icon"));
}

void ScheduleConfiguredInvitations(const std::string& setting) {
  static constexpr char kComplaint[] = "error local_notifications_reengagement json";
  const auto entries = ParseJson(setting);
  if (!entries || !entries->is_array()) return LogError(kComplaint);
  for (const json& entry : *entries) {
    // An entry that is no object gets no lookup and fails the check below; only that entry is
    // skipped.
    const auto seconds = entry.is_object() ? JsonIntegerAt(entry, "time") : std::nullopt;
    // Checked before the cast to int, which could not hold a larger value. A time of 0 is allowed.
    if (!seconds || *seconds < 0 || *seconds > kLongestDelay) {
      LogError(kComplaint);
      continue;
    }
    LogInfo("Schedule engagemnt notif at {}", *seconds);
    ScheduleConfigured(kReengagement, static_cast<int>(*seconds), entry);
  }
}

void ScheduleInvitations() {
  const std::string setting = DeploymentSetting("local_notifications_reengagement");
  // A setting takes the place of the whole table, so a list of one entry leaves one invitation and
  // [] leaves none.
  if (!setting.empty()) return ScheduleConfiguredInvitations(setting);
  for (const auto& [seconds, title, message] : kInvitations) {
    Manager::ScheduleLocalNotification(kReengagement, std::to_string(seconds), seconds, title, message,
                                       "icon_small");
  }
}

// Rounds the time left to whole seconds, so 2.5 becomes 2 and 3.5 becomes 4. The cap at
// kLongestDelay is applied while the value is still a double, because converting one beyond int's
// range is undefined.
void Remind(const BonusReminder& reminder) {
  // A missing deadline counts as tick 0, long past, and so ends at the return below.
  const double remaining =
      static_cast<double>(StoredDeadline(reminder.timerKey, reminder.longestWait).value_or(0) - UtcNow()) /
      kTicksPerSecond;
  // A timer with 0.4 seconds left still passes and rounds to a delay of 0, so its reminder is due
  // at once.
  if (remaining <= 0) return;
  LogInfo("{} {} seconds", reminder.logLine, remaining);
  const std::string setting = DeploymentSetting(reminder.setting);
  if (reminder.logsSetting) LogInfo("{} {}", reminder.setting, Loggable(setting));

  // Halves go to the even neighbour.
  const int seconds = static_cast<int>(std::min<double>(std::nearbyint(remaining), kLongestDelay));
  if (setting.empty()) {
    Manager::ScheduleLocalNotification(reminder.type, reminder.identifier, seconds, reminder.title,
                                       reminder.message, "icon_small_dollar");
  } else {
    Manager::ProcessRemoteConfigNotfication(reminder.type, reminder.identifier, seconds, setting);
  }
}

}  // namespace

void LocalNotificationManager::InitNotifications() {
  if (auto* device = Service<LocalNotifications>()) {
    // The id must match the one that ScheduleAndroidNotification passes to Send, since Android
    // ties a notification to its channel by id.
    device->RegisterChannel({.id = GetHost().identifier,
                             .name = "Zorbel Channel",
                             .description = "Generic notifications",
                             .importance = services::NotificationChannel::Importance::High});
  }
}

void LocalNotificationManager::ScheduleLocalNotifications() {
  LogInfo("ScheduleLocalNotifications");
  // Clearing has to come first, or it would take away what the next calls add.
  if (auto* device = Service<LocalNotifications>()) device->CancelAll();
  ScheduleInvitations();
  RescheduleHourlyBonusNotification();
  RescheduleDailyBonusNotification();
}

void LocalNotificationManager::RescheduleHourlyBonusNotification() { Remind(kHourly); }

void LocalNotificationManager::RescheduleDailyBonusNotification() { Remind(kDaily); }

void LocalNotificationManager::ScheduleAndroidNotification(const std::string& localNotifType,
                                                           const std::string& localNotifIdentifier,
                                                           int seconds, const std::string& title,
                                                           const std::string& message,
                                                           const std::string& smallIcon) {
  auto* device = Service<LocalNotifications>();
  if (!device) return;
  // The delay is added to local time though Remind measured it in UTC, which is fine for a length
  // of time. dump() supplies the quotes and escapes, so the hourly reminder carries { "type" :
  // "HourlyBonus" , "identifier" : "7200" }.
  device->Send({.title = title,
                .text = message,
                .smallIcon = smallIcon,
                .largeIcon = "icon_large",
                .fireTime = LocalNow() + seconds * kTicksPerSecond,
                .intentData = fmt::format(R"({{ "type" : {} , "identifier" : {} }})",
                                          json(localNotifType).dump(), json(localNotifIdentifier).dump()),
                // There is at most one reminder of each bonus.
                .tag = localNotifType == kReengagement ? "" : localNotifType},
               GetHost().identifier);
}

void LocalNotificationManager::ScheduleLocalNotification(const std::string& localNotifType,
                                                         const std::string& localNotifIdentifier, int seconds,
                                                         const std::string& title, const std::string& message,
                                                         const std::string& androidSmallIcon) {
  ScheduleAndroidNotification(localNotifType, localNotifIdentifier, seconds, title, message,
                              androidSmallIcon);
  Ventrik::LogLocalNotificationSchedule(localNotifIdentifier, localNotifType);
}

void LocalNotificationManager::ProcessRemoteConfigNotfication(const std::string& localNotifType,
                                                              const std::string& /*localNotifIdentifier*/,
                                                              int time, const std::string& dataString) {
  const auto texts = ParseJsonObject(dataString);
  if (!texts) return LogError("error ProcessRemoteConfigNotfication json");
  // An empty object is valid: a setting of {} schedules no reminder for that bonus and logs no
  // error.
  if (!texts->empty()) ScheduleConfigured(localNotifType, time, *texts);
}

}  // namespace Dervanto
