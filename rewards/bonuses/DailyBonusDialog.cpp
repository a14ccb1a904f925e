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
}

void DailyBonusDialog::SetButtonsInteractable(bool interactable) {
  for (const Handle<Button>& button : {collectButton, normalCollectButton, doubleButton}) {
    button->interactable = interactable;
  }
}

void DailyBonusDialog::OnSpin() {
  if (std::exchange(spun, true)) return;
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
  const AdManager* ads = AdManager::Instance();
  const bool canDouble = ads && ads->CanDoubleDailyBonus() &&
                         ads->IsRewardedAdAvailable(AdManager::PlacementName::DOUBLE_DAILY_BONUS);
  ShowControl(collectButton, !canDouble);
  ShowControl(normalCollectButton, canDouble);
  ShowControl(doubleButton, canDouble);
  ShowObject(spinControls, false);
  resultWindow->SetActive(true);

  const int friends = FacebookManager::GetFriendCount();
  const std::int64_t friendBonus = friends * Config::DailyBonusFriendMultiplier;
  const std::int64_t streakBonus =
      DailyBonusManager::Instance()->getBonusStreak() * Config::DailyBonusLoyaltyMultiplier;
  resultTotal = spinResult + friendBonus + streakBonus;
  LogInfo("Result total {}", resultTotal);
  PlayBreakdown(spinResult, friendBonus, streakBonus);
}

void DailyBonusDialog::PlayBreakdown(std::int64_t spinResult, std::int64_t friendBonus,
                                     std::int64_t streakBonus) {
  const Sequence breakdown(*this);
  breakdown.AppendInterval(kPauseSeconds)
      .Append(CountUp(*friendValue, friendBonus))
      .Append(CountUp(*loyaltyValue, streakBonus))
      .Append(CountUp(*spinValue, spinResult))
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
    ads->ShowRewarded(AdManager::PlacementName::DOUBLE_DAILY_BONUS,
                      Guard([this] { OnDoubleBonusComplete(); }));
  }
}

bool DailyBonusDialog::PayAndClose(int times) {
  if (std::exchange(paid_, true)) return false;
  const Preferences::Batch batch(Prefs());
  DailyBonusManager::Instance()->CollectBonus();
  CreditCoins(times * resultTotal);
  CloseOwnDialog();
  return true;
}

}  // namespace Dervanto
