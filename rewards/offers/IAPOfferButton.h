// The lobby's way back to an offer that was closed unbought. It shows the offer's countdown, and is never
// shown to a player who has paid.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/engine/Template.h"
#include "platform/ui/Graphics.h"
#include "rewards/offers/Deals.h"

namespace Dervanto {

class IAPOfferButton : public Component {
 public:
  Handle<Label> buttonLabel;
  Handle<Object> dealGroup;  // Shown while a deal runs. When none, the button's own object.
  Handle<Object> buyGroup;   // Shown in its place; may be none.
  Template firstTimeBuyerDialog;

  void OnClick();
  void OnActivateDeal();
  void SetActive(bool on);
  // Follows the countdown of the current deal.
  void updateTimerKey();

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  const char* timerKey_ = deals::kNewPlayerTimerKey;
  bool expiredThisSession_ = false;
};

}  // namespace Dervanto
