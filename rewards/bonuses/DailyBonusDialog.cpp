#include "rewards/bonuses/DailyBonusDialog.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/WhenSaved.h"
#include "framework/ui/OptionalFields.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"
#include "rewards/ads/AdManager.h"
#include "rewards/bonuses/DailyBonus.h"
#include "social/network/FacebookManager.h"

namespace Dervanto {
namespace {

using Config = AppSpecificConstants;

constexpr double kSpinSeconds = 3;
constexpr double kCountSeconds = 1;
constexpr double kPauseSeconds = 0.5;

Tween CountUp(Label& label, std::int64_t to) {
  return tween::Count(
      label, [&label] { return ParseInt64(label.text()).value_or(0); },
      [&label](std::int64_t value) { label.SetText(std::to_string(value)); }, to, kCountSeconds);
}

}  // namespace

void DailyBonusDialog::Start() {
  SetButtonsInteractable(false);
  totalWindow->SetScale(0);
  // The videos may load after the dialog opens, as they do when it opens at the start to show a result that
  // waited: the offer follows them.
  if (auto* ads = Service<services::Ads>()) {
    ads->video.availabilityChanged.Listen(*this, [this](bool) {
      if (resultWindow->activeSelf() && !paid_) OfferCollect();
    });
  }
  if (const auto waiting = StoredDailyResult()) {
    LogInfo("Showing the daily bonus still to collect, {}", waiting->Payout());
    spun = true;
    if (waiting->wedge) wheel->RestOn(*waiting->wedge);
    ShowResult(*waiting);
  }
}

void DailyBonusDialog::SetButtonsInteractable(bool interactable) {
  for (const Handle<Button>& button : {collectButton, normalCollectButton, doubleButton}) {
    button->interactable = interactable;
  }
}

void DailyBonusDialog::OnSpin() {
  if (spun) return;
  // A dialog opened by other means than the button gives no spin before it is due.
  DailyBonusManager* manager = DailyBonusManager::Instance();
  if (!manager->isDailyBonusAvailable()) return LogWarning("The daily bonus is not due");
  spun = true;

  const int wedge = wheel->GetResultWedge();
  result_ = {.wedge = wedge,
             .spin = wheel->wheelValues.at(wedge),
             .friendBonus = FacebookManager::GetFriendCount() * Config::DailyBonusFriendMultiplier,
             .streakBonus = manager->getBonusStreak() * Config::DailyBonusLoyaltyMultiplier};
  {
    const Preferences::Batch batch(Prefs());
    kDailyBonusResult.Keep(batch, result_);
    manager->CollectBonus();
  }
  ShowObject(idleControls, false);
  ShowObject(spinControls, true);
  WhenSaved(*this, [this] { StartRoutine(SpinAndStop()); });
}

Routine DailyBonusDialog::SpinAndStop() {
  wheel->Spin(Guard([this](std::int64_t result) { SpinComplete(result); }));
  co_await Seconds(kSpinSeconds);
  OnStop();
}

void DailyBonusDialog::OnStop() {
  if (result_.wedge) wheel->StopAt(*result_.wedge);
}

void DailyBonusDialog::SpinComplete(std::int64_t spinResult) {
  if (spinResult != result_.spin)
    LogError("The wheel stopped on {}, not on the {} drawn", spinResult, result_.spin);
  LogInfo("Result total {}", result_.Total());
  ShowResult(result_);
}

void DailyBonusDialog::OfferCollect() {
  const AdManager* ads = AdManager::Instance();
  // A video's reward marks the stored result doubled before the video ends: it is not offered again.
  const auto stored = StoredDailyResult();
  const bool doubled = doubled_ || (stored && stored->doubled);
  const bool canDouble = !doubled && ads && ads->CanDoubleDailyBonus() &&
                         ads->IsRewardedAdAvailable(AdManager::PlacementName::DOUBLE_DAILY_BONUS);
  ShowControl(collectButton, !canDouble);
  ShowControl(normalCollectButton, canDouble);
  ShowControl(doubleButton, canDouble);
}

void DailyBonusDialog::ShowResult(const DailyBonusResult& result) {
  doubled_ = result.doubled;
  OfferCollect();
  ShowObject(idleControls, false);
  ShowObject(spinControls, false);
  ShowObject(doubledMark, result.doubled);
  resultWindow->SetActive(true);
  resultTotal = result.Payout();
  PlayBreakdown(result);
}

void DailyBonusDialog::PlayBreakdown(const DailyBonusResult& result) {
  const Sequence breakdown(*this);
  breakdown.AppendInterval(kPauseSeconds)
      .Append(CountUp(*friendValue, result.friendBonus))
      .Append(CountUp(*loyaltyValue, result.streakBonus))
      .Append(CountUp(*spinValue, result.spin))
      .AppendInterval(kPauseSeconds)
      .AppendCallback([this] {
        totalWindow->SetActive(true);
        ShowControl(PopupLayer, true);
      });
  if (PopupLayer) breakdown.Append(tween::Fade(*PopupLayer, 0.7f, 0.25));
  breakdown.Append(tween::Scale(*totalWindow, 1.f, 0.5).SetEase(Ease::OutBack))
      .AppendInterval(kPauseSeconds)
      .Append(CountUp(*totalValue, resultTotal))
      .AppendCallback([this] {
        LogInfo("enable the button");
        SetButtonsInteractable(true);
      });
}

void DailyBonusDialog::OnCollect() {
  // A doubled collect sends no event, also when the video that doubled it played in an earlier run.
  if (const auto paid = PayAndClose(false); paid && !paid->doubled)
    Ventrik::LogBonusDailyCollect(paid->Total(), Config::GameCurrencyName);
}

void DailyBonusDialog::OnDoubleBonus() {
  if (auto* ads = AdManager::Instance()) {
    // The doubling is stored the moment the video's reward is reported, so that no end of the game in the
    // reward's delay can lose it.
    ads->ShowRewarded(AdManager::PlacementName::DOUBLE_DAILY_BONUS,
                      Guard([this] { OnDoubleBonusComplete(); }), [] { MarkDailyResultDoubled(); });
  }
}

std::optional<DailyBonusResult> DailyBonusDialog::PayAndClose(bool doubledByVideo) {
  if (std::exchange(paid_, true)) return std::nullopt;
  std::optional<DailyBonusResult> stored;
  {
    const Preferences::Batch batch(Prefs());
    // Another dialog may have paid it, or it was found damaged: then there is nothing left to pay.
    stored = StoredDailyResult();
    if (stored) {
      stored->doubled = stored->doubled || doubledByVideo;
      kDailyBonusResult.Forget(batch);
      AddCoins(batch, stored->Payout());
    } else {
      LogWarning("The daily bonus had been collected already");
    }
  }
  if (const DailyBonusManager* manager = DailyBonusManager::Instance();
      manager && manager->bonusCollectSound) {
    manager->bonusCollectSound->Play();
  }
  CloseOwnDialog();
  return stored;
}

void DailyBonusDialog::OnQuit() {
  // A doubling that has just been earned is paid; otherwise the result waits for the next start.
  if (auto* ads = AdManager::Instance()) ads->PayEarnedReward();
}

}  // namespace Dervanto
