// The control that starts a purchase, and the label that shows its price.
#pragma once

#include <string>

#include "platform/ui/Graphics.h"
#include "rewards/store/Catalog.h"

namespace Dervanto {

// Asks the shop for its product when the Button on its object is pressed. It credits nothing: PurchaseManager
// does, whether or not the control still exists by then.
class PurchaseButton : public Component {
 public:
  std::string productId;
  // The outcome of any purchase of this product, as the shop first reports it.
  Signal<const StoreProduct&> onPurchaseComplete;
  Signal<const StoreProduct*, PurchaseFailure> onPurchaseFailed;

 private:
  void OnCreate() override;
};

// Beside a PurchaseButton. The label keeps its own text unless the shop knows the price on the first frame.
class LocalizedPriceButton : public Component {
 public:
  Handle<Label> price;
  std::string prefixText;

 private:
  void Start() override;
};

}  // namespace Dervanto
