/*
 * Keeps the balance that it is given and shows it in dollars if there is a label.
 */
#include "games/keno/controls/KenoCashDisplay.h"

#include "framework/core/Cash.h"

namespace Dervanto {

void KenoCashDisplay::SetTweenedAmount(std::int64_t coins) {
  Amount = coins;
  if (AmountLabel) AmountLabel->SetText(FormatDollars(coins));
}

}  // namespace Dervanto
