// The device's local notifications: reminders that it shows at a set time, whether or not the game runs.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Signal.h"

namespace services {

struct NotificationChannel {
  enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
  enum class LockScreen { Secret = -1, Private = 0, Public = 1 };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  LockScreen lockScreenVisibility = LockScreen::Private;
  bool bypassDoNotDisturb = false;
  bool showBadge = false;
  bool lights = false;
  bool vibration = false;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  engine::Ticks fireTime = 0;  // In local time.
  std::string intentData;      // Handed back when the notification opens the game.
  std::string tag;             // When not empty, it replaces a scheduled notification with the same tag.
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  // One has fallen due while the game runs.
  engine::Signal<const LocalNotification&> received;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Send(const LocalNotification& notification, const std::string& channelId) = 0;
  // Both the scheduled and the shown ones.
  virtual void CancelAll() = 0;
  // The intent data of the notification that opened the game, if one did.
  virtual std::optional<std::string> OpeningIntentData() = 0;
};

}  // namespace services
