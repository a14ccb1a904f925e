// What shows a package of coins: a cell of the store, or the labels of an offer.
#pragma once

#include <vector>

#include "rewards/store/PurchaseButton.h"

namespace Dervanto {

// Any of the labels may be none.
class PackageLabels : public Component {
 public:
  Handle<Label> payoutAmount;
  Handle<Label> payoutWorth;  // What the coins add to the balance, in the dollars that the HUD shows.
  // These two are hidden unless the package is on sale.
  Handle<Label> oldAmount;
  Handle<Label> bonusText;

 protected:
  void ShowPackage(const CatalogProduct& product, const PayoutData& data);
};

class IAPPackageTableCell : public PackageLabels {
 public:
  Handle<PurchaseButton> cellButton;
  Handle<PurchaseButton> purchaseButton;  // The first label below it shows the price.
  Handle<Image> promoHighlightImage;      // May be none.
  Handle<Image> backgroundImage;
  Handle<Image> packageImage;
  Sprite popularSprite;
  Sprite valueSprite;
  Sprite featuredBackgroundSprite;  // May be none.
  std::vector<Sprite> packageSprites;

  // The product must have a payout.
  virtual void Init(const CatalogProduct& product, const PayoutData& data);

 private:
  void ShowPrice(const CatalogProduct& product);
  void ShowHighlight(const std::string* featured);
  void ShowPicture(const std::string& productId, const std::string& index);
};

// Describes, on its first frame, the product that a control sells.
class OfferPackageLabels : public PackageLabels {
 public:
  Handle<PurchaseButton> control;

 private:
  void Start() override;
};

}  // namespace Dervanto
