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
  isAutoSpinClick_ = false;
}

void SpinButton::Update() {
  const bool holding = isButtonHeldForAutoSpin_ && isButtonHoldTimerActive_ && !isInAutoSpinMode_;
  if (holding) mytimer_ -= static_cast<float>(DeltaTime());
  if (holdGauge) {
    holdGauge->SetActive(holding && mytimer_ > 0);
    holdGauge->transform.scale.x = 1 - mytimer_ / kHoldSeconds;
  }
  if (holding && mytimer_ <= 0) PressedTimerExpired();
}

void SpinButton::OnPressDown() {
  if (isInAutoSpinMode_ || isInFreeSpinMode_ || isButtonHeldForAutoSpin_) return;
  if (!object().Get<Button>()->IsInteractable()) return;
  isButtonHeldForAutoSpin_ = isButtonHoldTimerActive_ = true;
  mytimer_ = kHoldSeconds;
}

void SpinButton::OnMoveOff() {
  if (!std::exchange(isAutoSpinClick_, false)) EndHold();
}

void SpinButton::OnClicked() {
  if (std::exchange(isAutoSpinClick_, false)) return;
  if (!std::exchange(isInAutoSpinMode_, false)) EndHold();
  GameNotifications::RaiseSpinEvent();
}

void SpinButton::PressedTimerExpired() {
  EnterAutoSpinMode();
  isButtonHoldTimerActive_ = false;
}

void SpinButton::EnterAutoSpinMode() {
  isAutoSpinClick_ = isInAutoSpinMode_ = true;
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
  isInFreeSpinMode_ = true;
  if (buttonLabel) buttonLabel->SetText(fmt::format("Free Spins {}", freeSpinsCount));
  AutoSpinSign().SetActive(false);
  DisableAutoSpin();
}

void SpinButton::DisableFreeSpins() {
  LogInfo("Disable Free Spins");
  isInFreeSpinMode_ = false;
  if (buttonLabel) buttonLabel->SetText("Spin");
  AutoSpinSign().SetActive(true);
}

}  // namespace Dervanto
