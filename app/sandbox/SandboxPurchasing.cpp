/*
 * Sells the catalogue's products and holds paid purchases until the game confirms them. Once the
 * store answers, Connect fills products_, then reads the leftovers, which are looked up there, and
 * then starts running. A purchase passes from Purchase through the sheet to Charge, which saves it
 * before announcing it; Confirm removes it again. unconfirmed_ and the file are kept in step by
 * WriteUnconfirmed, and busy_ admits one purchase at a time.
 */
#include "app/sandbox/SandboxPurchasing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/sandbox/Sandbox.h"
#include "app/sandbox/SandboxSheet.h"
#include "framework/core/Json.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Text.h"
#include "rewards/DataTable.h"

namespace sandbox {
namespace {

using namespace Dervanto;
using nlohmann::json;
using services::PaidPurchase;

constexpr char kFile[] = "purchases.json";

CatalogProduct ReadProduct(const json& entry) {
  // An entry without "id" throws here, while missing payout texts are read as empty.
  CatalogProduct product{entry.at("id"), AmountIn<double>(entry, "googlePrice"), {}};
  for (const json& payout : entry.value("payouts", json::array())) {
    product.payouts.push_back({payout.value("type", ""), payout.value("subtype", ""),
                               AmountIn<double>(payout, "quantity"),
                               JsonText(payout.value("data", json("")))});
  }
  return product;
}

// ReadPurchase looks for these same keys, so the two must change together.
json WriteProduct(const StoreProduct& product) {
  return {{"id", product.id},
          {"type", product.payout.type},
          {"subtype", product.payout.subtype},
          {"quantity", product.payout.quantity},
          {"data", product.payout.data},
          {"price_text", product.localizedPriceText},
          {"currency", product.isoCurrencyCode},
          {"price", product.localizedPrice}};
}

// None for an entry that is not as WriteProduct writes it.
std::optional<PaidPurchase> ReadPurchase(const json& entry) {
  // A missing key reads as null and fails the type test like a wrong value. The object test has to
  // come first, since value() throws on anything else.
  if (!entry.is_object() || !entry.value("transaction", json()).is_string()) return std::nullopt;
  const json product = entry.value("product", json());
  if (!product.is_object() || !product.value("id", json()).is_string() ||
      !product.value("quantity", json()).is_number() || !product.value("price", json()).is_number()) {
    return std::nullopt;
  }
  // The closing true marks a redelivery: what stands in the file was paid for in an earlier run.
  return PaidPurchase{entry["transaction"],
                      {product["id"],
                       {JsonTextAt(product, "type"), JsonTextAt(product, "subtype"), product["quantity"],
                        JsonTextAt(product, "data")},
                       JsonTextAt(product, "price_text"),
                       JsonTextAt(product, "currency"),
                       product["price"]},
                      true};
}

}  // namespace

SandboxPurchasing::SandboxPurchasing() {
  Answer("store", [this] { Connect(); });
}

std::optional<std::vector<CatalogProduct>> SandboxPurchasing::LoadCatalog() const {
  return ReadDataTable("catalog.json", "products", ReadProduct);
}

void SandboxPurchasing::Connect() {
  // Without a readable catalogue the shop still starts, but with nothing to sell.
  for (const CatalogProduct& product : LoadCatalog().value_or(std::vector<CatalogProduct>())) {
    // A product sells its first payout only; one without payouts can't be found or bought.
    if (product.payouts.empty()) continue;
    products_.push_back({product.id, product.payouts.front(), fmt::format("${:.2f}", product.googlePrice),
                         "USD", product.googlePrice});
  }
  ReadUnconfirmed();
  // Set before the purchases go out, so a listener already finds the shop running.
  running_ = true;
  // Already on a later frame: what an earlier run left unconfirmed comes now.
  for (const PaidPurchase& purchase : std::vector(unconfirmed_)) completed.Emit(purchase);
}

std::optional<StoreProduct> SandboxPurchasing::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find(products_, id, &StoreProduct::id);
  return found == products_.end() ? std::nullopt : std::optional(*found);
}

void SandboxPurchasing::Purchase(const std::string& id) {
  // Tests and sets the flag in one step. A call made while another purchase is open is dropped
  // without any event.
  if (std::exchange(busy_, true)) return;
  const auto product = FindProduct(id);
  // Before Connect there are no products, so each id ends up here; running_ tells that case from
  // an unknown id.
  if (!product) return Refuse(running_ ? PurchaseFailure::NoSuchProduct : PurchaseFailure::StoreUnavailable);

  const SheetContent sheet{
      .title = "TEST PURCHASE",
      .text = fmt::format("Buy {} coins for {}?\nNo money is charged.",
                          FormatGrouped(std::llround(product->payout.quantity)), product->localizedPriceText),
      .picture = engine::Art{"coins_3"}};
  // The product is copied into the callback, which runs after this method has returned. busy_ is
  // cleared before any event, so a listener may start another purchase.
  SandboxSheet::Show(sheet, [this, product = *product](bool confirmed) {
    busy_ = false;
    if (confirmed) {
      Charge(product);
    } else {
      failed.Emit(&product, PurchaseFailure::Cancelled);
    }
  });
}

void SandboxPurchasing::Charge(const StoreProduct& product) {
  // The time keeps the id apart from those of an earlier file that has been lost; the count, from those of a
  // clock that was set back.
  PaidPurchase purchase{fmt::format("{}-{}", engine::UtcNow(), nextTransaction_), product};
  // Raised before the file is written, so "next" is already the following number: the first
  // purchase ends in -1 and saves 2. A failed write doesn't give the number back.
  ++nextTransaction_;
  // Must be in the list before the write, which saves the list as it stands; a failure takes it
  // out again.
  unconfirmed_.push_back(purchase);
  if (!WriteUnconfirmed()) {
    unconfirmed_.pop_back();
    LogWarning("Could not write {}: the purchase of {} is not made", kFile, product.id);
    return failed.Emit(&product, PurchaseFailure::StoreUnavailable);
  }
  // Sends the local copy, since a listener may confirm at once and so erase the one in the list.
  completed.Emit(purchase);
}

void SandboxPurchasing::Confirm(const std::string& transactionId) {
  // An unknown or already confirmed id removes nothing, and the file is left alone.
  if (!std::erase_if(unconfirmed_, [&](const PaidPurchase& p) { return p.transactionId == transactionId; })) {
    return;
  }
  // Should this fail, the purchase comes again at the next start, and the game confirms it again.
  if (!WriteUnconfirmed())
    LogWarning("Could not write {}: purchase {} stays unconfirmed", kFile, transactionId);
}

std::vector<std::string> SandboxPurchasing::Unconfirmed() const {
  std::vector<std::string> ids;
  for (const PaidPurchase& purchase : unconfirmed_) ids.push_back(purchase.transactionId);
  return ids;
}

void SandboxPurchasing::DeliverUnconfirmed() {
  // Before the shop runs there is nothing to do, as Connect delivers the leftovers itself.
  if (!running_ || unconfirmed_.empty()) return;
  Post([this] {
    // Walks a copy because listeners may call Confirm, which erases from the list. It is taken
    // when the posted step runs, so purchases confirmed in the meantime are left out.
    for (PaidPurchase purchase : std::vector(unconfirmed_)) {
      purchase.redelivered = true;
      completed.Emit(purchase);
    }
  });
}

void SandboxPurchasing::ReadUnconfirmed() {
  const auto file = ReadJsonObject(DataFolder(), kFile);
  if (!file) return;
  // Half the maximum leaves ample room to count up without overflow. If no number can be read,
  // counting starts at 1 again.
  nextTransaction_ = std::max<std::int64_t>(
      1, JsonIntegerIn(*file, "next", 1, std::numeric_limits<std::int64_t>::max() / 2).value_or(1));
  for (const json& entry : file->value("unconfirmed", json::array())) {
    if (auto purchase = ReadPurchase(entry)) {
      // What a purchase pays is the catalogue's, as a shop's own records would say: the file only names
      // the product, so that an edited one can't make a package pay more.
      auto product = FindProduct(purchase->product.id);
      // A skipped entry never enters unconfirmed_, so the next write drops it from the file.
      if (!product) {
        LogWarning("{}: skipping a purchase of the unknown product {}", kFile,
                   Loggable(purchase->product.id));
        continue;
      }
      // Replaces the whole product, price and payout included: if the file says 999999 coins and
      // the catalogue 10000, the purchase pays 10000.
      purchase->product = std::move(*product);
      unconfirmed_.push_back(std::move(*purchase));
    } else {
      LogWarning("{}: skipping a damaged purchase {}", kFile, Loggable(WriteJson(entry)));
    }
  }
}

// Writes the counter and the full list together. The result goes to the caller, as Charge must
// undo a purchase on failure while Confirm only warns.
bool SandboxPurchasing::WriteUnconfirmed() const {
  json entries = json::array();
  for (const PaidPurchase& purchase : unconfirmed_) {
    entries.push_back({{"transaction", purchase.transactionId}, {"product", WriteProduct(purchase.product)}});
  }
  return DataFolder().Write(kFile, WriteJson(json{{"next", nextTransaction_}, {"unconfirmed", entries}}));
}

// Posted, so the failure comes after Purchase has returned. busy_ holds until then, and the null
// says that there is no product to name.
void SandboxPurchasing::Refuse(PurchaseFailure reason) {
  Post([this, reason] {
    busy_ = false;
    failed.Emit(nullptr, reason);
  });
}

}  // namespace sandbox
