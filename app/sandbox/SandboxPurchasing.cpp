#include "app/sandbox/SandboxPurchasing.h"

#include <algorithm>
#include <cmath>

#include "app/sandbox/Sandbox.h"
#include "app/sandbox/SandboxSheet.h"
#include "platform/engine/Text.h"
#include "rewards/DataTable.h"

namespace sandbox {
namespace {

using namespace Dervanto;
using nlohmann::json;

CatalogProduct ReadProduct(const json& entry) {
  CatalogProduct product{entry.at("id"), AmountIn<double>(entry, "googlePrice"), {}};
  for (const json& payout : entry.value("payouts", json::array())) {
    product.payouts.push_back({payout.value("type", ""), payout.value("subtype", ""),
                               AmountIn<double>(payout, "quantity"),
                               JsonText(payout.value("data", json("")))});
  }
  return product;
}

}  // namespace

SandboxPurchasing::SandboxPurchasing() {
  Answer("store", [this] { Connect(); });
}

std::optional<std::vector<CatalogProduct>> SandboxPurchasing::LoadCatalog() const {
  return ReadDataTable("catalog.json", "products", ReadProduct);
}

void SandboxPurchasing::Connect() {
  for (const CatalogProduct& product : LoadCatalog().value_or(std::vector<CatalogProduct>())) {
    if (product.payouts.empty()) continue;
    products_.push_back({product.id, product.payouts.front(), fmt::format("${:.2f}", product.googlePrice),
                         "USD", product.googlePrice});
  }
  running_ = true;
}

std::optional<StoreProduct> SandboxPurchasing::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find(products_, id, &StoreProduct::id);
  return found == products_.end() ? std::nullopt : std::optional(*found);
}

void SandboxPurchasing::Purchase(const std::string& id) {
  if (std::exchange(busy_, true)) return;
  const auto product = FindProduct(id);
  if (!product) return Refuse(running_ ? PurchaseFailure::NoSuchProduct : PurchaseFailure::StoreUnavailable);

  const SheetContent sheet{
      .title = "TEST PURCHASE",
      .text = fmt::format("Buy {} coins for {}?\nNo money is charged.",
                          FormatGrouped(std::llround(product->payout.quantity)), product->localizedPriceText),
      .picture = engine::Art{"coins_3"}};
  SandboxSheet::Show(sheet, [this, product = *product](bool confirmed) {
    busy_ = false;
    if (confirmed) {
      completed.Emit(product);
    } else {
      failed.Emit(&product, PurchaseFailure::Cancelled);
    }
  });
}

void SandboxPurchasing::Refuse(PurchaseFailure reason) {
  Post([this, reason] {
    busy_ = false;
    failed.Emit(nullptr, reason);
  });
}

}  // namespace sandbox
