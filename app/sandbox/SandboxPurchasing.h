// A shop that sells the products of the asset catalog.json, in US dollars, and charges nothing. Each purchase
// is confirmed or cancelled on a test sheet. When services.json makes "store" fail or stay silent, the shop
// never starts running.
#pragma once

#include "platform/services/Purchasing.h"

namespace sandbox {

class SandboxPurchasing : public services::Purchasing {
 public:
  // It must live as long as the running game.
  SandboxPurchasing();

  std::optional<std::vector<services::CatalogProduct>> LoadCatalog() const override;
  bool IsRunning() const override { return running_; }
  std::optional<services::StoreProduct> FindProduct(std::string_view id) const override;
  void Purchase(const std::string& id) override;

 private:
  void Connect();
  void Refuse(services::PurchaseFailure reason);

  std::vector<services::StoreProduct> products_;
  bool running_ = false;
  bool busy_ = false;
};

}  // namespace sandbox
