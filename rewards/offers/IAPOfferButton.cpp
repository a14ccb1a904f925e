/*
 * Keeps a button in step with the stored current deal. The deal's tag picks a countdown key, and
 * that countdown fills the label and decides at the start whether the group is shown. The deal
 * event, raised when a timed offer closes unbought, reads the tag again and brings the group back.
 * A press also reads the tag, to choose the dialog it opens.
 */
#include "rewards/offers/IAPOfferButton.h"

#include "framework/core/Notifications.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/PSUIManager.h"
#include "rewards/offers/OfferDialogs.h"

namespace Dervanto {
namespace {

constexpr char kPlacement[] = "lobby_offer_button";

}  // namespace

void IAPOfferButton::Start() {
  updateTimerKey();
  if (const std::int64_t left = deals::SecondsLeft(timerKey_); left > 0) {
    ShowText(buttonLabel, deals::CountdownText(left));
  } else {
    SetActive(false);
  }
  GameNotifications::NewPlayerDealEventHandler().Subscribe(*this, &IAPOfferButton::OnActivateDeal);
}

void IAPOfferButton::Update() {
  // With no stored deadline there is nothing to count, and the expired mark must not be set.
  if (!StoredTime(timerKey_)) return;
  if (PSPlayer::Instance().IsPayer()) SetActive(false);
  const std::int64_t left = deals::SecondsLeft(timerKey_);
  // Stays set for the life of this component, so a later deal event no longer shows the group.
  if (left == 0) expiredThisSession_ = true;
  ShowText(buttonLabel, deals::CountdownText(left));
}

void IAPOfferButton::OnDestroy() {
  GameNotifications::NewPlayerDealEventHandler().Unsubscribe(*this, &IAPOfferButton::OnActivateDeal);
}

void IAPOfferButton::updateTimerKey() {
  const auto deal = StoredText(deals::kCurrentDealKey);
  // The special offer has no countdown, so the key followed so far stays.
  if (deal == deals::kSpecial) return;
  timerKey_ = deal == deals::kLastChance ? deals::kLastChanceTimerKey : deals::kNewPlayerTimerKey;
}

void IAPOfferButton::SetActive(bool on) {
  (dealGroup ? *dealGroup : object()).SetActive(on);
  ShowObject(buyGroup, !on);
}

void IAPOfferButton::OnActivateDeal() {
  updateTimerKey();
  LogInfo("IAP Offer Button OnActivateDeal");
  if (!expiredThisSession_) SetActive(true);
}

void IAPOfferButton::OnClick() {
  // Measured before a dialog opens, since a timed offer may renew the deadline when it starts.
  const bool expired = deals::SecondsLeft(timerKey_) == 0;
  if (expired) SetActive(false);

  const auto deal = StoredText(deals::kCurrentDealKey);
  if (deal == deals::kFirstTimeBuyer) {
    OpenDialog(firstTimeBuyerDialog, kPlacement);
  } else if (deal == deals::kSpecial) {
    OpenCustomDialog<SpecialOfferDialog>(kPlacement);
  } else if (auto* offer = OpenCustomDialog<NewPlayerOfferDialog>(kPlacement)) {
    offer->expiredThisSession = expired && !deal;
  }
}

}  // namespace Dervanto
