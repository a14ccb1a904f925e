/*
 * Looks up products in two places: the catalogue, which holds their payouts, and the running shop,
 * which holds their price texts. Where the purchasing service is absent, the lookups give none.
 */
#include "rewards/store/Catalog.h"

#include "framework/core/Json.h"

namespace Dervanto {

std::optional<std::vector<CatalogProduct>> LoadCatalog() {
  const auto* shop = Service<services::Purchasing>();
  return shop ? shop->LoadCatalog() : std::nullopt;
}

std::optional<CatalogProduct> FindCatalogProduct(std::string_view id) {
  for (CatalogProduct& product : LoadCatalog().value_or(std::vector<CatalogProduct>())) {
    // The list is this call's own copy, so the match can be moved out of it.
    if (product.id == id) return std::move(product);
  }
  return std::nullopt;
}

std::optional<PayoutData> ReadPayoutData(const CatalogProduct& product) {
  if (product.payouts.empty()) {
    LogError("No Payouts Configured for {}", product.id);
    return std::nullopt;
  }
  // Further payouts are not consulted for display data.
  const std::string& text = product.payouts.front().data;
  if (text.empty()) return std::nullopt;
  const auto object = ParseJsonObject(text);
  if (!object) {
    LogError("error parsing data for {}", product.id);
    return std::nullopt;
  }
  PayoutData data;
  for (const auto& [key, value] : object->items()) data[key] = JsonText(value);
  return data;
}

std::optional<StoreProduct> FindStoreProduct(std::string_view id) {
  const auto* shop = Service<services::Purchasing>();
  // The order matters: the service must exist and be running before it is asked for a product.
  return shop && shop->IsRunning() && !id.empty() ? shop->FindProduct(id) : std::nullopt;
}

bool HasPriceText(const StoreProduct& product) {
  return !product.localizedPriceText.empty() && product.localizedPriceText != "0";
}

// 0x1p53 is 2 to the power 53, up to which a double holds every whole number exactly. NaN fails
// both comparisons and is refused.
bool IsSoundQuantity(double quantity) { return quantity >= 0 && quantity <= 0x1p53; }

}  // namespace Dervanto
