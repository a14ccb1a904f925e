// The prompts for a player who runs low.
#pragma once

#include "framework/ui/PSDialog.h"
#include "rewards/store/Catalog.h"

namespace Dervanto {

// What the games open when the player cannot pay a bet. It reports each showing, and closes itself once
// the balance covers that bet again, however the coins came: its advice would be wrong over a full balance.
class OutOfCoinsDialog : public DialogContent {
 public:
  // Purchases are credited by the purchase manager.
  void OnPurchaseComplete(const StoreProduct& /*product*/) {}
  void OnPurchaseFailed(const StoreProduct* /*product*/, PurchaseFailure /*reason*/) {}

 private:
  void Start() override;
  void Update() override;

  std::int64_t unpaidBet_ = 0;  // 0 when it was opened by something other than a refused bet.
};

// The game has no offer wall for this button to show.
class FreeCreditsButton : public Component {
 public:
  void ShowOfferWall() {}
};

}  // namespace Dervanto
