/*
 * Turns the pointer's press, move-off and click into spin and auto-spin events. A press starts a
 * countdown that Update runs each frame; a click before it ends raises a spin, and its end raises
 * auto-spin and marks the coming release to be ignored. Free-spin events, heard only while the
 * button is enabled, block new holds and change the labels.
 */
#include "games/keno/controls/SpinButton.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Notifications.h"
#include "platform/engine/Clock.h"
#include "platform/ui/Controls.h"

namespace Dervanto {
namespace {

constexpr float kHoldSeconds = DefaultAppSpecificConstants::LongPressTime;

}  // namespace

void SpinButton::OnEnable() {
  GameNotifications::SetFreeSpinsEventHandler().Subscribe(*this, &SpinButton::EnableFreeSpins);
  GameNotifications::CompleteFreeSpinsEventHandler().Subscribe(*this, &SpinButton::DisableFreeSpins);
}

void SpinButton::OnDisable() {
  GameNotifications::SetFreeSpinsEventHandler().Unsubscribe(*this, &SpinButton::EnableFreeSpins);
  GameNotifications::CompleteFreeSpinsEventHandler().Unsubscribe(*this, &SpinButton::DisableFreeSpins);
  DisableAutoSpin();
  // A hidden button does not hear the finger lift, and its hold would run on at the next visit.
  EndHold();
  // The release that this mark waits for may never come, and the mark would swallow the first
  // click of the next visit.
  isAutoSpinClick = false;
}

void SpinButton::Update() {
  const bool holding = isButtonHeldForAutoSpin && isButtonHoldTimerActive && !isInAutoSpinMode;
  if (holding) mytimer -= static_cast<float>(DeltaTime());
  if (holdGauge) {
    holdGauge->SetActive(holding && mytimer > 0);
    // The gauge grows as the time runs out: with a quarter of the hold left, its width is 0.75.
    holdGauge->transform.scale.x = 1 - mytimer / kHoldSeconds;
  }
  if (holding && mytimer <= 0) PressedTimerExpired();
}

void SpinButton::OnPressDown() {
  if (isInAutoSpinMode || isInFreeSpinMode || isButtonHeldForAutoSpin) return;
  if (!object().Get<Button>()->IsInteractable()) return;
  isButtonHeldForAutoSpin = isButtonHoldTimerActive = true;
  mytimer = kHoldSeconds;
}

void SpinButton::OnMoveOff() {
  // Once auto-spin has begun, moving off uses up the mark, so the next click counts as a press;
  // before that, it cancels the hold.
  if (!std::exchange(isAutoSpinClick, false)) EndHold();
}

void SpinButton::OnClicked() {
  if (std::exchange(isAutoSpinClick, false)) return;
  if (!std::exchange(isInAutoSpinMode, false)) EndHold();
  GameNotifications::RaiseSpinEvent();
}

void SpinButton::PressedTimerExpired() {
  EnterAutoSpinMode();
  // Stopping the timer here keeps one hold from firing twice, even if a listener has already left
  // auto-spin mode.
  isButtonHoldTimerActive = false;
}

void SpinButton::EnterAutoSpinMode() {
  isAutoSpinClick = isInAutoSpinMode = true;
  GameNotifications::RaiseAutoSpinEvent();
  LogInfo("EnterAutoSpinMode");
}

void SpinButton::DisableAutoSpin() {
  ShowAutoSpin(false);
  ExitAutoSpinMode();
}

void SpinButton::ShowAutoSpin(bool on) {
  if (autoSpinLabel) {
    autoSpinLabel->SetText(on ? "Auto Active" : "Hold For Auto");
  } else if (autoSpinButtonImage) {
    autoSpinButtonImage->object().SetActive(on);
  }
}

Object& SpinButton::AutoSpinSign() const {
  return autoSpinLabel ? autoSpinLabel->object() : autoSpinButtonImage->object();
}

void SpinButton::EnableFreeSpins(int freeSpinsCount) {
  isInFreeSpinMode = true;
  if (buttonLabel) buttonLabel->SetText(fmt::format("Free Spins {}", freeSpinsCount));
  AutoSpinSign().SetActive(false);
  DisableAutoSpin();
}

void SpinButton::DisableFreeSpins() {
  LogInfo("Disable Free Spins");
  isInFreeSpinMode = false;
  if (buttonLabel) buttonLabel->SetText("Spin");
  AutoSpinSign().SetActive(true);
}

}  // namespace Dervanto
