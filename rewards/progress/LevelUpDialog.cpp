/*
 * Start copies the current level's payout into rewardAmount and shows it, and the click credits
 * that stored amount, so the player is paid the figure on the label.
 */
#include "rewards/progress/LevelUpDialog.h"

#include "framework/core/Coins.h"
#include "framework/core/GameSoundControl.h"
#include "framework/core/PSPlayer.h"
#include "framework/ui/OptionalFields.h"
#include "platform/engine/Text.h"
#include "rewards/progress/XPLevelProgression.h"

namespace Dervanto {

void LevelUpDialog::Start() {
  if (const XPLevelData* level = PSPlayer::Instance().GetCurrentLevelData()) {
    rewardAmount = level->coinPayout;
    ShowText(reward, "$" + FormatGrouped(rewardAmount));
    ShowText(levelNumber, std::to_string(level->LevelNumber));
    ShowObject(TutorialMessage, level->LevelNumber == 2);
  }
  GameSoundControl::PlayLevelUp();
}

void LevelUpDialog::OnOkClick() {
  // The flag is set before the coins are credited, so a second click returns here.
  if (std::exchange(paid_, true)) return;
  CreditCoins(rewardAmount);
  GameSoundControl::PlayBonusCollect();
}

}  // namespace Dervanto
