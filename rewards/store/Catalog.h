// Reading the catalogue of the products that are for sale.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Dervanto.h"
#include "platform/services/Purchasing.h"

namespace Dervanto {

using services::CatalogProduct;
using services::PaidPurchase;
using services::ProductPayout;
using services::PurchaseFailure;
using services::StoreProduct;

// How a product is shown: the members of the JSON object in its first payout, each as plain text.
using PayoutData = std::map<std::string, std::string, std::less<>>;

// These two read the catalogue anew.
std::optional<std::vector<CatalogProduct>> LoadCatalog();
std::optional<CatalogProduct> FindCatalogProduct(std::string_view id);

// None for a product without data, and with an error for one without a payout or whose data is no object.
std::optional<PayoutData> ReadPayoutData(const CatalogProduct& product);

// None until the shop has answered, and for a product that it does not list.
std::optional<StoreProduct> FindStoreProduct(std::string_view id);
// A shop gives an empty text or "0" for a price that it does not know.
bool HasPriceText(const StoreProduct& product);

// Whether an inventory can take the quantity: not negative, and small enough to be an exact whole number.
bool IsSoundQuantity(double quantity);

}  // namespace Dervanto
