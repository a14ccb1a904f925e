// Schedules the reminders: four that invite an absent player back, and one for each timed bonus. The device
// holds the schedule; nothing is kept here.
//
// Three deployment settings, JSON texts that are empty as shipped, replace the built-in reminders:
//
//   "local_notifications_reengagement"  a list of {"time", "title", "message", "android_small_icon"}
//   "local_notifications_hourly_bonus"  one such object, without its time
//   "local_notifications_daily_bonus"   the same
#pragma once

#include <string>

namespace Dervanto {

class LocalNotificationManager {
 public:
  static void InitNotifications();
  // Cancels everything and schedules it afresh.
  static void ScheduleLocalNotifications();
  // Each replaces that bonus's reminder, and does nothing while the bonus is ready.
  static void RescheduleHourlyBonusNotification();
  static void RescheduleDailyBonusNotification();

  static void ScheduleAndroidNotification(const std::string& localNotifType,
                                          const std::string& localNotifIdentifier, int seconds,
                                          const std::string& title, const std::string& message,
                                          const std::string& smallIcon);
  // The same, reported to analytics.
  static void ScheduleLocalNotification(const std::string& localNotifType,
                                        const std::string& localNotifIdentifier, int seconds,
                                        const std::string& title, const std::string& message,
                                        const std::string& androidSmallIcon);
  // A reminder with the texts of a JSON object. Its identifier is its delay, whatever is passed.
  static void ProcessRemoteConfigNotfication(const std::string& localNotifType,
                                             const std::string& localNotifIdentifier, int time,
                                             const std::string& dataString);
};

}  // namespace Dervanto
