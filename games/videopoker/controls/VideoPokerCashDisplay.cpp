/*
 * Starts from the inventory's count of the display's resource and writes each amount as cash text;
 * Amount is updated even without a label.
 */
#include "games/videopoker/controls/VideoPokerCashDisplay.h"

#include "framework/core/Cash.h"
#include "framework/core/Coins.h"
#include "framework/core/Inventory.h"

namespace Dervanto {

void VideoPokerCashDisplay::Start() { SetAmount(PlayerInventory().GetCount(ResourceName)); }

void VideoPokerCashDisplay::SetTweenedAmount(std::int64_t coins) {
  Amount = coins;
  if (TextLabel) TextLabel->SetText(labelPrefix + FormatCash(coins));
}

}  // namespace Dervanto
