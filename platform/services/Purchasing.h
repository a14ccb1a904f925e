// The shop that takes real money: its catalogue, its prices and its purchases.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Signal.h"

namespace services {

struct ProductPayout {
  std::string type;
  std::string subtype;  // The inventory item.
  double quantity = 0;
  std::string data;  // Free text for the game's own use.
};

// A product as the game ships it.
struct CatalogProduct {
  std::string id;
  double googlePrice = 0;
  std::vector<ProductPayout> payouts;
};

// A product as the shop lists it for this player.
struct StoreProduct {
  std::string id;
  ProductPayout payout;
  std::string localizedPriceText;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
};

// A purchase that the player has paid for. The shop delivers it until the game confirms that its credit is
// stored, so a purchase that a quit, a kill or a failed save kept from its credit is delivered again.
struct PaidPurchase {
  std::string transactionId;  // The shop's own, never given to another purchase.
  StoreProduct product;
  // Delivered before, and not confirmed since: in an earlier run, or in this one before saving failed.
  bool redelivered = false;
};

enum class PurchaseFailure { StoreUnavailable, NoSuchProduct, Cancelled };

constexpr std::string_view NameOf(PurchaseFailure reason) {
  constexpr std::string_view kNames[] = {"StoreUnavailable", "NoSuchProduct", "Cancelled"};
  return kNames[static_cast<int>(reason)];
}

class Purchasing {
 public:
  virtual ~Purchasing() = default;

  // Needs no connection. None when the game has no catalogue.
  virtual std::optional<std::vector<CatalogProduct>> LoadCatalog() const = 0;
  // Whether the shop has answered. Until then it knows no product and sells nothing.
  virtual bool IsRunning() const = 0;
  virtual std::optional<StoreProduct> FindProduct(std::string_view id) const = 0;
  // Ends in exactly one of the two signals, on a later frame. Ignored while another purchase is under way.
  virtual void Purchase(const std::string& id) = 0;
  // The game has stored the purchase's credit: the shop never delivers it again. Unknown ids are ignored.
  virtual void Confirm(const std::string& transactionId) = 0;
  // Delivers again, through `completed` and on a later frame, each paid purchase not yet confirmed. The shop
  // does so by itself when it starts; the game asks once saving works again.
  virtual void DeliverUnconfirmed() = 0;
  // The transaction ids of the paid purchases not yet confirmed.
  virtual std::vector<std::string> Unconfirmed() const = 0;

  engine::Signal<const PaidPurchase&> completed;
  // The product is none when the shop does not know it.
  engine::Signal<const StoreProduct*, PurchaseFailure> failed;
};

}  // namespace services
