#include "rewards/store/PurchaseButton.h"

#include "framework/core/Coins.h"
#include "framework/ui/OptionalFields.h"
#include "platform/ui/Controls.h"

namespace Dervanto {

void PurchaseButton::OnCreate() {
  auto* shop = Service<services::Purchasing>();
  if (!shop) return;
  ListenToOwnButton(*this, [this] {
    // Coins bought while the game can't be saved would be lost at the quit.
    if (StoreRefusesWrites()) return LogInfo("Not buying {} while the game can't be saved", productId);
    Service<services::Purchasing>()->Purchase(productId);
  });
  // A purchase delivered again was answered when it first came, or in an earlier run.
  shop->completed.Listen(*this, [this](const PaidPurchase& purchase) {
    if (!purchase.redelivered && purchase.product.id == productId) onPurchaseComplete.Emit(purchase.product);
  });
  shop->failed.Listen(*this, [this](const StoreProduct* product, PurchaseFailure reason) {
    if (product && product->id == productId) onPurchaseFailed.Emit(product, reason);
  });
}

void LocalizedPriceButton::Start() {
  const auto* control = object().Get<PurchaseButton>();
  const auto product = control ? FindStoreProduct(control->productId) : std::nullopt;
  if (product && HasPriceText(*product)) ShowText(price, prefixText + product->localizedPriceText);
}

}  // namespace Dervanto
