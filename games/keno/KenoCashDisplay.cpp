/*
 * Turns a coin amount into dollar text, and sends amounts above 2,147,483,647 past the count
 * straight to the immediate display.
 */
#include "games/keno/KenoCashDisplay.h"

#include <limits>

#include "framework/core/Cash.h"

namespace Dervanto {

void KenoCashDisplay::SetTweenedAmount(std::int64_t coins) {
  Amount = coins;
  if (AmountLabel) AmountLabel->SetText("$" + FormatCash(coins));
}

void KenoCashDisplay::SetDisplayAmountWithTween(std::int64_t coins, double time) {
  if (coins > std::numeric_limits<std::int32_t>::max()) {
    SetAmount(coins);
  } else {
    CountTo(coins, time);
  }
}

}  // namespace Dervanto
