#include "rewards/bonuses/WelcomeDialog.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/GameSoundControl.h"
#include "framework/ui/OptionalFields.h"

namespace Dervanto {
namespace {

constexpr int kAward = AppSpecificConstants::AppWelcomeAward;

}  // namespace

void RegisterWelcomeGift() { RegisterDebtKind({kWelcomeGiftDebt, "Welcome gift", kAward}); }

void OweWelcomeGift(const Preferences::Batch& batch) { OweCoins(batch, kWelcomeGiftDebt, kAward); }

void WelcomeDialog::Start() {
  // Opened other than by the first session's start, it owes the gift itself, so that it still pays once.
  debt_ = FindDebtOfThisRun(kWelcomeGiftDebt);
  if (!debt_) debt_ = OweWithoutMark(kWelcomeGiftDebt, kAward);
  ShowText(amountLabel, std::to_string(kAward));
  GameSoundControl::PlayLevelUp();
}

void WelcomeDialog::OnCollect() {
  if (!Pay()) return;
  GameSoundControl::PlayBonusCollect();
  CloseOwnDialog();
}

bool WelcomeDialog::Pay() {
  const auto debt = std::exchange(debt_, std::nullopt);
  return debt && PayDebt(*debt);
}

}  // namespace Dervanto
