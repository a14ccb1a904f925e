#include "rewards/bonuses/HourlyBonusDialogs.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/GameSoundControl.h"
#include "framework/ui/OptionalFields.h"
#include "platform/engine/Preferences.h"
#include "rewards/ads/AdManager.h"
#include "rewards/bonuses/HourlyBonus.h"

namespace Dervanto {
namespace {

using Config = AppSpecificConstants;

}  // namespace

void DoubleBonusDialog::Start() {
  if (!debt) debt = OweWithoutMark(kHourlyBonusDebt, Config::HourlyBonusAmount);
  ShowText(chipAmount, fmt::format("{} Chips!", Config::HourlyBonusAmount));
}

void DoubleBonusDialog::OnCollect() { PayAndClose(1); }

void DoubleBonusDialog::OnDoubleBonus() {
  if (auto* ads = AdManager::Instance()) {
    // The doubling is owed the moment the video's reward is reported, so that no end of the game in the
    // reward's delay can lose it.
    ads->ShowRewarded(AdManager::PlacementName::DOUBLE_HOURLY_BONUS,
                      Guard([this] { OnDoubleBonusComplete(); }), Guard([this] {
                        if (!paid_ && !doubling_)
                          doubling_ = OweWithoutMark(kHourlyBonusDebt, Config::HourlyBonusAmount);
                      }));
  }
}

void DoubleBonusDialog::OnDoubleBonusComplete() { PayAndClose(2); }

void DoubleBonusDialog::PayAndClose(int times) {
  if (std::exchange(paid_, true)) return;
  {
    // The doubling is paid with the debt, or not at all.
    const Preferences::Batch batch(Prefs());
    if (PayDebt(debt) && times > 1) {
      if (doubling_) {
        PayDebt(*doubling_);
      } else {
        AddCoins(batch, (times - 1) * Config::HourlyBonusAmount);
      }
    }
  }
  CloseOwnDialog();
  GameSoundControl::PlayBonusCollect();
}

void DoubleBonusDialog::OnQuit() {
  // A doubling that has just been earned comes first, whichever of the two hears of the quit first.
  if (auto* ads = AdManager::Instance()) ads->PayEarnedReward();
  if (!std::exchange(paid_, true)) PayDebt(debt);
}

void BonusReadyDialog::Start() {
  ShowText(description, fmt::format("Your {} Coins are ready to collect!", Config::HourlyBonusAmount));
}

}  // namespace Dervanto
