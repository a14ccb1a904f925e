/*
 * Start remembers the refused bet, and Update compares the balance with it until the dialog
 * closes.
 */
#include "rewards/store/OutOfCoinsDialog.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/Coins.h"
#include "framework/core/PSPlayer.h"

namespace Dervanto {

void OutOfCoinsDialog::Start() {
  LogInfo("Start OutOfCoinsDialog");
  unpaidBet_ = RefusedCharge();
  if (OwnDialog()) Ventrik::LogOutOfCoinsDialogShow(static_cast<int>(PSPlayer::Instance().GetLevel()), {});
}

void OutOfCoinsDialog::Update() {
  const PSDialog* dialog = OwnDialog();
  // A bet of 0 never closes the dialog, and one already closing isn't closed again.
  if (unpaidBet_ > 0 && dialog && !dialog->IsClosing() && CoinBalance() >= unpaidBet_) CloseOwnDialog();
}

}  // namespace Dervanto
