#include "rewards/bonuses/WelcomeDialog.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/GameSoundControl.h"
#include "framework/ui/OptionalFields.h"

namespace Dervanto {

void WelcomeDialog::Start() {
  ShowText(amountLabel, std::to_string(AppSpecificConstants::AppWelcomeAward));
  GameSoundControl::PlayLevelUp();
}

void WelcomeDialog::OnCollect() {
  if (!Pay()) return;
  GameSoundControl::PlayBonusCollect();
  CloseOwnDialog();
}

bool WelcomeDialog::Pay() {
  if (std::exchange(paid_, true)) return false;
  CreditCoins(AppSpecificConstants::AppWelcomeAward);
  return true;
}

}  // namespace Dervanto
