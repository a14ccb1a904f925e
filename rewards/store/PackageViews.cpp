/*
 * Fills the labels and pictures of a coin package from a catalogue product and its payout data, a
 * map of texts looked up by key. A store cell is filled from outside through Init, while an
 * offer's labels fill themselves in Start from the product that their control names. Both go
 * through ShowPackage, and the cell adds a price, a highlight and a picture. An absent key travels
 * as a null pointer, which hides or skips whatever depends on it.
 */
#include "rewards/store/PackageViews.h"

#include <cmath>

#include "framework/core/Cash.h"
#include "framework/ui/OptionalFields.h"
#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

// The result points into `data`, so it must not be kept longer than the map.
const std::string* Lookup(const PayoutData& data, std::string_view key) {
  const auto found = data.find(key);
  return found == data.end() ? nullptr : &found->second;
}

void ShowOrHide(const Handle<Label>& label, const std::string* text) {
  if (!label) return;
  label->object().SetActive(text != nullptr);
  if (text) label->SetText(*text);
}

}  // namespace

void PackageLabels::ShowPackage(const CatalogProduct& product, const PayoutData& data) {
  // Only the first payout counts. A half is rounded away from zero, so 2.5 shows as 3.
  const std::int64_t coins = std::llround(product.payouts.at(0).quantity);
  ShowText(payoutAmount, FormatGrouped(coins));
  ShowText(payoutWorth, FormatDollars(coins) + " to play with");
  ShowOrHide(bonusText, Lookup(data, "saleDiscountString"));
  ShowOrHide(oldAmount, Lookup(data, "presalePayoutString"));
}

void IAPPackageTableCell::Init(const CatalogProduct& product, const PayoutData& data) {
  cellButton->productId = purchaseButton->productId = product.id;
  ShowPrice(product);
  ShowPackage(product, data);
  ShowHighlight(Lookup(data, "featured"));
  if (const std::string* index = Lookup(data, "package")) ShowPicture(product.id, *index);
}

void IAPPackageTableCell::ShowPrice(const CatalogProduct& product) {
  const Handle<Label> label = purchaseButton->object().GetInChildren<Label>();
  const auto listed = FindStoreProduct(product.id);
  if (!listed) {
    // For a product the shop doesn't list, the catalogue's bare number stands in, with no currency
    // sign. One that is listed without a price text leaves the label as it was.
    ShowText(label, fmt::format("{}", product.googlePrice));
  } else if (HasPriceText(*listed)) {
    ShowText(label, listed->localizedPriceText);
  }
}

void IAPPackageTableCell::ShowHighlight(const std::string* featured) {
  if (featured && featuredBackgroundSprite) backgroundImage->sprite = featuredBackgroundSprite;
  if (!promoHighlightImage) return;
  promoHighlightImage->object().SetActive(featured != nullptr);
  // A featured value other than these two still shows the highlight, with the sprite it already
  // has.
  if (featured && *featured == "popular") promoHighlightImage->sprite = popularSprite;
  if (featured && *featured == "value") promoHighlightImage->sprite = valueSprite;
}

void IAPPackageTableCell::ShowPicture(const std::string& productId, const std::string& index) {
  // Text that is no number becomes -1 and fails the range check. With three sprites "2" picks the
  // last, while "3" and "1.5" are logged and the picture stays. The range is checked before the
  // cast, which is undefined for a double that doesn't fit.
  const double number = ParseDouble(index).value_or(-1);
  if (number >= 0 && number < static_cast<double>(packageSprites.size()) && number == std::floor(number)) {
    packageImage->sprite = packageSprites[static_cast<std::size_t>(number)];
  } else {
    LogWarning("{} asks for package picture {}, but there are only {}, counted from 0", productId, index,
               packageSprites.size());
  }
}

void OfferPackageLabels::Start() {
  const auto product = FindCatalogProduct(control->productId);
  if (!product || product->payouts.empty()) {
    return LogError("The catalogue has no payout for the offer {}", control->productId);
  }
  // Without payout data an empty map is passed, which hides the two sale labels.
  ShowPackage(*product, ReadPayoutData(*product).value_or(PayoutData()));
}

}  // namespace Dervanto
