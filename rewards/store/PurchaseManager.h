// Turns a paid purchase into coins, on the device: no receipt is checked. The coins, the mark that the player
// has paid, the purchase statistics and the transaction id are stored in one commit, and a transaction whose
// id is stored is never credited again, however often the shop delivers it. The shop is told, and the player
// thanked, only once that commit is stored; a purchase delivered again in a later run is told by a toast.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/Event.h"
#include "framework/ui/PSDialog.h"
#include "platform/engine/Template.h"
#include "rewards/store/Catalog.h"

namespace Dervanto {

class PurchaseManager : public Component {
 public:
  using PurchaseCompleteHandler = void();

  // The first that reached its first frame, or none.
  static PurchaseManager* instance();
  // Where the store was opened whose package was pressed last. Offers leave it alone.
  static std::string& lastPlacement();
  static Event<PurchaseCompleteHandler>& OnPurchaseComplete();
  // Whether a purchase was credited since this was last asked.
  static bool hasPurchase();
  // The catalogue's price; 0 for an unknown product.
  static float GetPriceForProduct(std::string_view productId);

  // Either may be none.
  Template purchaseSuccessDialog;
  Template purchaseFailureDialog;

  // The scene binds these two to the shop's signals, once.
  void PurchaseComplete(const PaidPurchase& purchase);
  void OnPurchaseFailed(const StoreProduct* product, PurchaseFailure reason);

  // Coins are used up, so there is nothing to restore: this only logs.
  void RestorePurchases();

 private:
  void Start() override;
};

class PurchaseCompleteDialog : public DialogContent {
 public:
  virtual void SetProduct(const StoreProduct& /*product*/) {}

 protected:
  void Start() override;
};

class PurchaseFailureDialog : public DialogContent {};

}  // namespace Dervanto
