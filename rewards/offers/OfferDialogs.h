// The dialogs that each sell one package. Their template's PurchaseButton does the selling.
#pragma once

#include "framework/ui/PSDialog.h"
#include "platform/ui/Graphics.h"
#include "rewards/offers/Deals.h"
#include "rewards/store/Catalog.h"

namespace Dervanto {

// Becomes the current deal when it opens, and counts down to a stored deadline. A deadline that has passed is
// renewed by the next opening; until then the offer can still be bought.
class TimedOfferDialog : public DialogContent {
 public:
  Handle<Label> countdownLabel;
  bool expiredThisSession = false;  // Set by the opener, it keeps a passed deadline from being renewed.

  void ResetDealCountdown();
  void OnPurchaseComplete(const StoreProduct& product);
  void OnPurchaseFailed(const StoreProduct* /*product*/, PurchaseFailure /*reason*/) {}
  // For the controls that close the offer: brings up the deal button, unless it was bought.
  void OnClose();

 protected:
  TimedOfferDialog(const char* dealTag, const char* timerKey) : dealTag_(dealTag), timerKey_(timerKey) {}

 private:
  void Start() override;
  void Update() override { ShowCountdown(); }
  void ShowCountdown();

  const char* dealTag_;
  const char* timerKey_;
  bool purchased = false;
};

class FirstTimeBuyerDialog : public TimedOfferDialog {
 public:
  FirstTimeBuyerDialog() : TimedOfferDialog(deals::kFirstTimeBuyer, deals::kNewPlayerTimerKey) {}
};

class NewPlayerOfferDialog : public TimedOfferDialog {
 public:
  NewPlayerOfferDialog() : TimedOfferDialog(deals::kNewPlayer, deals::kNewPlayerTimerKey) {}
};

class LastChanceOfferDialog : public TimedOfferDialog {
 public:
  LastChanceOfferDialog() : TimedOfferDialog(deals::kLastChance, deals::kLastChanceTimerKey) {}
};

// Has no countdown, and never becomes the current deal.
class SpecialOfferDialog : public DialogContent {
 public:
  void OnPurchaseComplete(const StoreProduct& /*product*/) {}
  void OnPurchaseFailed(const StoreProduct* /*product*/, PurchaseFailure /*reason*/) {}
};

}  // namespace Dervanto
