/*
 * Offers the bets as buttons, disables those above the balance and marks the present one. A choice
 * is stored before the dialog closes, so whoever reads the bet on closing gets the new one.
 */
#include "games/videopoker/lobby/BetDenomSelectDialog.h"

#include "framework/core/AppSpecificConstants.h"
#include "games/videopoker/controls/BetPerCredit.h"

namespace Dervanto {

void BetDenomSelectDialog::Start() {
  const std::int64_t balance = CoinBalance();
  auto value = amountButtonValues.begin();
  for (const Handle<Button>& button : amountButtons) {
    // A missing button uses up no value: with the second of three buttons absent, the third takes
    // the second value.
    if (!button || value == amountButtonValues.end()) continue;
    if (balance < *value) button->interactable = false;
    if (currentMark && *value == BetPerCredit()) {
      currentMark->SetParent(button->object());
      currentMark->SetActive(true);
    }
    ++value;
  }
}

void BetDenomSelectDialog::setBetCents(int amount) { Choose(amount); }

void BetDenomSelectDialog::setBetDollars(int amount) {
  // Widened first, so the product is computed in 64 bits.
  Choose(std::int64_t{amount} * DefaultAppSpecificConstants::BET_AMOUNT_MULTIPLIER);
}

void BetDenomSelectDialog::Choose(std::int64_t coins) {
  LogInfo("Store new bet amount {}", coins);
  StoreBetPerCredit(coins);
  CloseOwnDialog();
}

}  // namespace Dervanto
