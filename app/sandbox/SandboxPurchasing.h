// A shop that sells the products of the asset catalog.json, in US dollars, and charges nothing. Each purchase
// is confirmed or cancelled on a test sheet. When services.json makes "store" fail or stay silent, the shop
// never starts running.
//
// As a real shop does, it keeps each paid purchase until the game confirms it, in purchases.json of the data
// folder, and delivers it again when it starts and when the game asks. The file is written before a purchase
// is reported complete; a purchase whose file can't be written fails, and nothing is charged:
//   {"next":3,"unconfirmed":[{"transaction":"1798...-2","product":{"id":"...","quantity":10000,...}}]}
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
  void Confirm(const std::string& transactionId) override;
  void DeliverUnconfirmed() override;
  std::vector<std::string> Unconfirmed() const override;

 private:
  void Connect();
  void Refuse(services::PurchaseFailure reason);
  void Charge(const services::StoreProduct& product);
  void ReadUnconfirmed();
  bool WriteUnconfirmed() const;

  std::vector<services::StoreProduct> products_;
  std::vector<services::PaidPurchase> unconfirmed_;
  std::int64_t nextTransaction_ = 1;
  bool running_ = false;
  bool busy_ = false;
};

}  // namespace sandbox
