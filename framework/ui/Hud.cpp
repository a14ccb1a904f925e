/*
 * Takes inventory changes to the labels and bars on screen. HUD hears of a change, finds the
 * read-out by item name in the PSHud on its own object, and passes the amount to Follow, which
 * keeps the latest value until it is saved and then has the read-out count to it. The steps of a
 * count go through the virtual SetTweenedAmount, so a derived read-out decides how they look.
 */
#include "framework/ui/Hud.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/Notifications.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/Ports.h"
#include "framework/core/WhenSaved.h"
#include "framework/ui/OptionalFields.h"

namespace Dervanto {
namespace {

using Config = DefaultAppSpecificConstants;

// Without a level table the bar stays empty.
std::int64_t LevelPercentage(std::int64_t xp) {
  auto* levels = Service<LevelTablePort>();
  return levels ? levels->GetLevelUpPercentageforXP(xp) : 0;
}

}  // namespace

void PSHudResourceDisplay::SetTweenedAmount(std::int64_t value) {
  Amount = value;
  ShowText(AmountLabel, std::to_string(value));
}

void PSHudResourceDisplay::SetAmount(std::int64_t changedAmount) {
  LogInfo("PSHudResourceDisplay setamount {}", changedAmount);
  ShowAtOnce(changedAmount);
}

// Killing the old count leaves Amount at its last step, and the new one reads its start from
// there: stopped at 140 on the way to 200, a call for 300 goes on from 140 without a jump.
Tween PSHudResourceDisplay::CountTo(std::int64_t amount, double seconds) {
  count_.Kill();
  count_ = tween::Count(
      *this, [this] { return tweenedAmount(); }, [this](std::int64_t value) { SetTweenedAmount(value); },
      amount, seconds);
  return count_;
}

void PSHudResourceDisplay::ShowAtOnce(std::int64_t amount) {
  count_.Kill();
  SetTweenedAmount(amount);
}

void PSHudResourceDisplay::Follow(std::int64_t changedAmount) {
  // waiting_ is both the flag and the value. When 500, 450 and 700 arrive before the save, only
  // the first schedules a callback and the later ones overwrite the value, so 700 is shown once.
  const bool alreadyWaiting = IsWaiting();
  waiting_ = changedAmount;
  if (alreadyWaiting) return;
  // On a later turn of the frame, when the writes of the change that raised this one are all made.
  Invoke(0, [this] {
    WhenSaved(*this, [this] {
      // Emptied before the display runs, so that a Follow called from SetDisplayAmount or Followed
      // schedules a wait of its own.
      if (const auto amount = std::exchange(waiting_, std::nullopt)) {
        SetDisplayAmount(*amount);
        Followed();
      }
    });
  });
}

void CashDisplay::SetDisplayAmountWithTween(std::int64_t coins, double seconds) {
  if (coins >= kTooLargeToCount) return SetAmount(coins);
  CountTo(coins, seconds);
}

void HudXpDisplay::Start() { SetDisplayAmount(PSPlayer::Instance().GetXp()); }

void HudXpDisplay::SetTweenedAmount(std::int64_t value) {
  // Amount holds a percentage here, so the value goes to the bar and not to the label.
  Amount = value;
  if (XpProgressBar) XpProgressBar->SetValue(static_cast<float>(value));
}

void HudXpDisplay::SetDisplayAmount(std::int64_t xp) {
  if (!XpProgressBar) return;
  ShowText(AmountLabel, std::to_string(Amount));
  ShowText(LevelLabel, std::to_string(PSPlayer::Instance().GetLevel()));
  CountTo(LevelPercentage(xp));
}

void HudXpDisplay::SetAmount(std::int64_t xp) { ShowAtOnce(LevelPercentage(xp)); }

PSHudResourceDisplay* PSHud::GetHudDisplayForResourceName(std::string_view resourceName) const {
  for (const Handle<PSHudResourceDisplay>& display : ResourceDisplays) {
    if (display && display->ResourceName == resourceName) return display.Get();
  }
  return nullptr;
}

void HUD::Start() {
  // Events tell only of later changes, so the present counts are put up first, without a count-up.
  for (const char* item : {Config::GameCurrencyName, Config::PreferenceXpName})
    SetResourceAmountInstant(item, PlayerInventory().GetCount(item));
  EngineNotifications::ResourceChanged().Subscribe(*this, &HUD::OnResourceChanged);
}

void HUD::OnEnable() { ShowObject(canvas, true); }

void HUD::OnDisable() { ShowObject(canvas, false); }

void HUD::OnDestroy() { EngineNotifications::ResourceChanged().Unsubscribe(*this, &HUD::OnResourceChanged); }

void HUD::OnResourceChanged(const std::string& inventoryName, const std::string& itemName,
                            std::int64_t amount, std::int64_t /*delta*/) {
  // The player's inventory has no name of its own.
  if (inventoryName.empty() || inventoryName == Config::DefaultInventoryName)
    SetResourceAmount(itemName, amount);
}

void HUD::SetResourceAmount(std::string_view resourceName, std::int64_t amount) {
  if (PSHudResourceDisplay* display = DisplayFor(resourceName)) display->Follow(amount);
}

void HUD::SetResourceAmountInstant(std::string_view resourceName, std::int64_t amount) {
  if (PSHudResourceDisplay* display = DisplayFor(resourceName)) display->SetAmount(amount);
}

void HUD::AdjustCurrency(const std::string& name, std::int64_t amount) {
  PlayerInventory().Add(name, amount);
}

PSHudResourceDisplay* HUD::DisplayFor(std::string_view resourceName) const {
  const auto* hud = object().Get<PSHud>();
  return hud ? hud->GetHudDisplayForResourceName(resourceName) : nullptr;
}

}  // namespace Dervanto
