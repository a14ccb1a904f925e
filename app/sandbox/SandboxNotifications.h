// Stands in for the device's notifications. Nothing is shown: the schedule is kept in notifications.json of
// the data folder, and one that falls due while the game runs is announced to it.
//
// To try a start from a reminder, put its intent data into that file as the text "openedWith".
#pragma once

#include <vector>

#include "platform/services/LocalNotifications.h"

namespace sandbox {

class SandboxNotifications : public services::LocalNotifications {
 public:
  // Reads the schedule, less what fell due while the game was closed.
  SandboxNotifications();

  void RegisterChannel(const services::NotificationChannel& /*channel*/) override {}
  void Send(const services::LocalNotification& notification, const std::string& channelId) override;
  void CancelAll() override;
  std::optional<std::string> OpeningIntentData() override;

  // For every frame: announces what has fallen due, and writes the file if the schedule has changed.
  void Poll();
  void SaveChanges();

 private:
  std::vector<services::LocalNotification> scheduled_;
  std::optional<std::string> openedWith_;
  bool changed_ = false;
};

}  // namespace sandbox
