// Short notices that go away by themselves, in two independent forms: a dialog, and a panel.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "framework/core/Event.h"
#include "framework/ui/PSDialog.h"
#include "platform/ui/Controls.h"

namespace Dervanto {

// The content of a dialog that closes itself when its time is up. While an open dialog leaves it no room, it
// waits unseen and its time stands still.
class ToastNotification : public DialogContent {
 public:
  Handle<Label> titleLabel;
  Handle<Label> messageLabel;
  float displayTimer = 2;  // Seconds left.
  bool closing = false;

  virtual void SetTitle(const std::string& value);
  virtual void SetMessage(const std::string& value);
  virtual void SetDisplayTime(float time) { displayTimer = time; }

 protected:
  void Update() override;
  virtual void TimeIsUp();
  // Whether it waits, unseen, for room to show.
  bool WaitsUnseen();

 private:
  bool unseen_ = false;
};

class ToastNotificationManager : public Component {
 public:
  // A derived manager is found too. None, with a warning, when the scene has no manager.
  static ToastNotificationManager* Instance();

  // Opens the custom dialog that carries a ToastNotification, for 4 s.
  void ShowToastNotification(const std::string& title, const std::string& message,
                             const std::string& clickAction);
};

// A panel with two fading groups: a message to confirm, and a line that shows for a moment.
class ToastController : public Component {
 public:
  // The panel created last, or none; without one the other two do nothing.
  static ToastController* Instance();
  static void ShowMessage(const std::string& heading, const std::string& message, Callback onClose = {});
  // A toast that would hide text or a control of an open dialog waits unseen, its time not running, until
  // room appears, and then shows for its full time; toasts asked for meanwhile follow it in order. One that
  // is showing when its room goes waits in the same way, first in line, to show whole again.
  static void ShowToast(const std::string& message, Callback onBegan = {}, Callback onEnded = {});
  // Whether a toast shows, fading in or out, or waits to.
  bool HasToast() const { return toastTween.IsActive() || !waitingToasts.empty(); }

  Handle<CanvasGroup> messageGroup;
  Handle<Label> messageHeadingText;
  Handle<Label> messageBodyText;
  Handle<Button> messageConfirmButton;
  Handle<CanvasGroup> toastGroup;
  Handle<Label> toastText;
  float fadeInTime = 0.5f;
  float fadeOutTime = 0.5f;
  float displayTime = 1.5f;

 private:
  struct Toast {
    std::string message;
    Callback onBegan;  // Empty once it has begun.
    Callback onEnded;
  };

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void Confirm();
  void FadeMessage(bool in);
  bool ToastFindsRoom();
  void ShowNextToast();

  Callback messageCloseCallback;
  Tween messageTween;
  Tween toastTween;
  std::deque<Toast> waitingToasts;
  std::optional<Toast> shownToast;  // While its tween runs.
};

}  // namespace Dervanto
