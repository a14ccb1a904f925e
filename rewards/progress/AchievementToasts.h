// The sliding toast of a completed achievement, and the queue that shows one at a time.
#pragma once

#include <deque>
#include <string>

#include "framework/ui/Toasts.h"
#include "platform/engine/Template.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class AchievementToastDialog : public ToastNotification {
 public:
  Handle<Image> badgeImage;           // May be none.
  Handle<Object> contentTransform;    // What slides. Without it the toast never closes itself.
  Vec2 defaultAnchorPosition{0, 96};  // Out of sight.
  Callback onClick;

  // Slides out, and then closes the dialog.
  virtual void Close();
  virtual void SetCallback(Callback callback) { onClick = std::move(callback); }
  virtual void SetBadge(const Sprite& badge);
  // Runs the callback, once, and closes.
  virtual void OnClick();

 protected:
  void Start() override;
  void TimeIsUp() override { Close(); }

 private:
  void SlideTo(float y, double secondsToDip, double secondsFromDip);

  Sequence slide_;
};

class AdvancedToastNotificationManager : public ToastNotificationManager {
 public:
  struct ToastData {
    Sprite sprite;
    std::string title;
    std::string message;
    Callback callback;
  };

  float displayTime = 5;
  Template dialog;  // Carries an AchievementToastDialog.

  // Drops every toast that is waiting.
  virtual void OnToastClick(const Callback& callback);
  virtual void OnToastClose() { dialogOpen = false; }
  using ToastNotificationManager::ShowToastNotification;
  virtual void ShowToastNotification(Sprite badge, std::string title, std::string message, Callback onClick);

 protected:
  void Update() override;

 private:
  std::deque<ToastData> toastQueue;
  bool dialogOpen = false;
};

}  // namespace Dervanto
