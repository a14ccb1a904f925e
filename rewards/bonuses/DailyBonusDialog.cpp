#include "rewards/bonuses/DailyBonusDialog.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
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
  if (const auto waiting = StoredDailyResult()) {
    LogInfo("Showing the daily bonus still to collect, {}", waiting->Total());
    spun = true;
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
  if (!DailyBonusManager::Instance()->isDailyBonusAvailable())
    return LogWarning("The daily bonus is not due");
  spun = true;
  ShowObject(idleControls, false);
  ShowObject(spinControls, true);
  StartRoutine(SpinAndStop());
}

Routine DailyBonusDialog::SpinAndStop() {
  wheel->Spin(Guard([this](std::int64_t result) { SpinComplete(result); }));
  co_await Seconds(kSpinSeconds);
  wheel->Stop();
}

void DailyBonusDialog::SpinComplete(std::int64_t spinResult) {
  const int friends = FacebookManager::GetFriendCount();
  const DailyBonusResult result{
      .spin = spinResult,
      .friendBonus = friends * Config::DailyBonusFriendMultiplier,
      .streakBonus = DailyBonusManager::Instance()->getBonusStreak() * Config::DailyBonusLoyaltyMultiplier};
  {
    const Preferences::Batch batch(Prefs());
    StoreDailyResult(result);
    DailyBonusManager::Instance()->CollectBonus();
  }
  LogInfo("Result total {}", result.Total());
  ShowResult(result);
}

void DailyBonusDialog::ShowResult(const DailyBonusResult& result) {
  const AdManager* ads = AdManager::Instance();
  const bool canDouble = !result.doubled && ads && ads->CanDoubleDailyBonus() &&
                         ads->IsRewardedAdAvailable(AdManager::PlacementName::DOUBLE_DAILY_BONUS);
  ShowControl(collectButton, !canDouble);
  ShowControl(normalCollectButton, canDouble);
  ShowControl(doubleButton, canDouble);
  ShowObject(idleControls, false);
  ShowObject(spinControls, false);
  resultWindow->SetActive(true);
  resultTotal = result.Total();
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
  if (PayAndClose(1)) Ventrik::LogBonusDailyCollect(resultTotal, Config::GameCurrencyName);
}

void DailyBonusDialog::OnDoubleBonus() {
  if (auto* ads = AdManager::Instance()) {
    // The doubling is stored the moment the video's reward is reported, so that no end of the game in the
    // reward's delay can lose it.
    ads->ShowRewarded(AdManager::PlacementName::DOUBLE_DAILY_BONUS,
                      Guard([this] { OnDoubleBonusComplete(); }), [] { MarkDailyResultDoubled(); });
  }
}

bool DailyBonusDialog::PayAndClose(int times) {
  if (std::exchange(paid_, true)) return false;
  {
    const Preferences::Batch batch(Prefs());
    // Another dialog may have paid it, or it was found damaged: then there is nothing left to pay.
    if (const auto stored = StoredDailyResult()) {
      ForgetDailyResult();
      CreditCoins((stored->doubled ? 2 : times) * stored->Total());
    } else {
      LogWarning("The daily bonus had been collected already");
    }
  }
  if (const DailyBonusManager* manager = DailyBonusManager::Instance();
      manager && manager->bonusCollectSound) {
    manager->bonusCollectSound->Play();
  }
  CloseOwnDialog();
  return true;
}

void DailyBonusDialog::OnQuit() {
  // A doubling that has just been earned is paid; otherwise the result waits for the next start.
  if (auto* ads = AdManager::Instance()) ads->PayEarnedReward();
}

}  // namespace Dervanto
