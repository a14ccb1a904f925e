// The start button: a press plays a round, and a long hold asks for auto-spin. The screen owns auto-spin; the
// button only shows it. It sits beside a Button.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class SpinButton : public Component {
 public:
  Handle<Label> buttonLabel;          // Optional.
  Handle<Label> autoSpinLabel;        // Optional; without it,
  Handle<Image> autoSpinButtonImage;  // this is shown during auto-spin.
  Handle<Object> holdGauge;           // Optional: grows from no width to its full width during a hold.

  // The pointer.
  void OnPressDown();
  void OnMoveOff();
  void OnClicked();

  void PressedTimerExpired();
  void EnterAutoSpinMode();
  void ExitAutoSpinMode() { isInAutoSpinMode = false; }

  // For the screen.
  void EnableAutoSpin() { ShowAutoSpin(true); }
  void DisableAutoSpin();
  void EndHold() { isButtonHeldForAutoSpin = isButtonHoldTimerActive = false; }

  // While free spins run, a hold does nothing.
  void EnableFreeSpins(int freeSpinsCount);
  void DisableFreeSpins();

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void ShowAutoSpin(bool on);
  Object& AutoSpinSign() const;

  bool isButtonHeldForAutoSpin = false;
  bool isButtonHoldTimerActive = false;
  bool isInAutoSpinMode = false;
  bool isAutoSpinClick = false;  // The coming release ends a long hold, and is not a press.
  bool isInFreeSpinMode = false;
  float mytimer = 3;
};

}  // namespace Dervanto
