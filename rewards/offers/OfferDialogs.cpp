/*
 * Opening a timed offer stores its tag as the current deal, and either goes on with its deadline
 * or starts a new window. Each update redraws the label from that deadline. Closing it unbought
 * raises the event that the deal button listens for.
 */
#include "rewards/offers/OfferDialogs.h"

#include "framework/core/Notifications.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/OptionalFields.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {

void TimedOfferDialog::Start() {
  const Preferences::Batch batch(Prefs());
  Prefs().SetString(deals::kCurrentDealKey, dealTag_);
  if (StoredTime(timerKey_) && (deals::SecondsLeft(timerKey_) > 0 || expiredThisSession)) {
    ShowCountdown();
  } else {
    ResetDealCountdown();
  }
}

void TimedOfferDialog::ResetDealCountdown() {
  StoreTimeFromNow(timerKey_, deals::kSeconds);
  ShowCountdown();
}

void TimedOfferDialog::ShowCountdown() {
  if (StoredTime(timerKey_)) ShowText(countdownLabel, deals::CountdownText(deals::SecondsLeft(timerKey_)));
}

void TimedOfferDialog::OnPurchaseComplete(const StoreProduct& /*product*/) {
  // Set before the dialog closes, so an OnClose that follows raises no event.
  purchased = true;
  CloseOwnDialog();
}

void TimedOfferDialog::OnClose() {
  LogInfo("Close new Player Offer");
  if (!purchased) GameNotifications::RaiseNewPlayerDealEvent();
}

}  // namespace Dervanto
