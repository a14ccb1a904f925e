// The buttons that lead to the gift dialogs.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// Opens the login prompt, the waiting gifts or the way to send some. Its badge counts what waits.
class GiftsButton : public Component {
 public:
  Handle<Image> badge;
  Handle<Label> count;

  // Those that are hidden catch up when they are next shown.
  static void InitAllBadges();

  virtual void InitBadge();
  virtual void OnClick();
  virtual void onCollectAllClose() { InitBadge(); }

 protected:
  void OnEnable() override { InitBadge(); }
  void Start() override { InitBadge(); }
};

// The same without a badge, for use inside a dialog.
class GiftsLoginSuccessButton : public Component {
 public:
  void OnClick();
};

// Only marks a button.
class SendAllGiftsButton : public Component {};

}  // namespace Dervanto
