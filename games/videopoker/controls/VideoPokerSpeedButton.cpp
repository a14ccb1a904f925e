/*
 * Steps the stored deal speed and shows it as text or a picture. A click reads the stored step
 * again before advancing, so it builds on a change made elsewhere. OnEnable refreshes only once
 * something has been shown, which leaves the first showing to Start.
 */
#include "games/videopoker/controls/VideoPokerSpeedButton.h"

#include "framework/core/AppSpecificConstants.h"
#include "games/videopoker/controls/TableSettings.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {
namespace {
constexpr int kFastestNamedStep = 3;  // Only the customisation dialog offers it.
constexpr int kFallbackStep = 1;
}  // namespace

void VideoPokerSpeedButton::OnEnable() {
  if (shown_) Refresh();
}

void VideoPokerSpeedButton::Start() { Refresh(); }

void VideoPokerSpeedButton::Refresh() {
  LoadSpeed();
  ShowStep();
}

void VideoPokerSpeedButton::OnClick() {
  LoadSpeed();
  IncrementSpeed();
}

void VideoPokerSpeedButton::IncrementSpeed() {
  // With >= a stored 3 also wraps to 0, as 2 does.
  dealSpeedSetting = dealSpeedSetting >= MaxDealSpeedSetting ? 0 : dealSpeedSetting + 1;
  Prefs().SetInt(TableSettings::kDealSpeed, dealSpeedSetting);
  ShowStep();
}

void VideoPokerSpeedButton::LoadSpeed() {
  dealSpeedSetting =
      Prefs().GetInt(TableSettings::kDealSpeed, DefaultAppSpecificConstants::VideoPokerDefaultDealSpeed);
}

void VideoPokerSpeedButton::ShowStep() {
  shown_ = true;
  if (useImages) {
    SetDealSpeedImage(dealSpeedSetting);
  } else {
    SetDealSpeedValueText(dealSpeedSetting);
  }
}

void VideoPokerSpeedButton::SetDealSpeedValueText(int step) {
  if (step < 0 || step > kFastestNamedStep) {
    LogWarning("should not be here");
    step = kFallbackStep;
    // The fallback is stored too, so later reads get a step that has a text.
    Prefs().SetInt(TableSettings::kDealSpeed, step);
  }
  // Step 0 shows one arrow and step 3 shows four.
  if (dealSpeedValueLabel) dealSpeedValueLabel->SetText("Speed " + std::string(step + 1, '>'));
}

void VideoPokerSpeedButton::SetDealSpeedImage(int step) {
  if (step < 0 || step > MaxDealSpeedSetting) {
    LogWarning("should not be here");
    step = kFallbackStep;
  }
  // The list needs a picture for each step from 0 to 2, as at() throws on a missing one.
  if (buttonImage) buttonImage->sprite = images.at(step);
}

}  // namespace Dervanto
