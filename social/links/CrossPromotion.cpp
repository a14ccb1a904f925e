/*
 * Shows a promotion card for another game, and a catalogue of games, and opens their store pages.
 * `currentPromoViewIdentifier` ties the card together: the picture, the logged events and the
 * store page all follow it.
 */
#include "social/links/CrossPromotion.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/ScreenSafeArea.h"
#include "social/links/Utility.h"

namespace Dervanto {
namespace {

constexpr char kCardPlacement[] = "lobby_feature_card";
constexpr char kCataloguePlacement[] = "lobby";
constexpr double kRefreshSeconds = 10;

}  // namespace

void CrossPromoView::Start() {
  // Apps and images are paired by position up to the shorter list, so with 4 apps and 3 images the
  // fourth app has none. If an app is listed twice, its later image wins.
  for (std::size_t i = 0; i < std::min(identifiers.size(), promoImages.size()); ++i) {
    promoViewData[identifiers[i]] = promoImages[i];
  }
  if (adNotice) adNotice->object().SetActive(true);
  UpdateView();
  Ventrik::LogCrossPromoNativeShow(Utility::GetAppIdentifierString(currentPromoViewIdentifier),
                                   kCardPlacement);
  // Redraws the current app. The showing was logged above and is not logged again.
  Invoke(kRefreshSeconds, [this] { UpdateView(); });
}

void CrossPromoView::UpdateView() {
  LogInfo("Update cross promo view");
  SetImageForIdentifier(currentPromoViewIdentifier);
}

void CrossPromoView::SetImageForIdentifier(ZorbelCasinoIdentifier identifier) {
  currentPromoViewIdentifier = identifier;
  // The lookup comes first because at() throws for an app without an image.
  if (promoImage && promoViewData.contains(identifier)) promoImage->sprite = promoViewData.at(identifier);
}

void CrossPromoView::ClickPromo() {
  Ventrik::LogCrossPromoNativeClick(Utility::GetAppIdentifierString(currentPromoViewIdentifier),
                                    kCardPlacement);
  Utility::OpenStorePageForApp(currentPromoViewIdentifier, kCardPlacement);
}

// Takes the first app in list order that is not installed: if the first of three is installed, the
// second is next in line. With all installed, or none listed, the current app stays.
ZorbelCasinoIdentifier CrossPromoView::GetAppToShow() const {
  for (const ZorbelCasinoIdentifier app : identifiers) {
    if (!Utility::IsAppInstalled(app)) return app;
  }
  return currentPromoViewIdentifier;
}

void MoreGamesDialog::Start() {
  // The orientation is read once, at the start, and exactly one layout is shown.
  ShowObject(horizontal, ScreenSafeArea::IsLandscape());
  ShowObject(vertical, !ScreenSafeArea::IsLandscape());
  Ventrik::LogCrossPromoCatalogShow(kCataloguePlacement);
}

void MoreGamesDialog::OpenStorePageForApp(ZorbelCasinoIdentifier identifier) {
  Ventrik::LogCrossPromoCatalogClick(Utility::GetAppIdentifierString(identifier), kCataloguePlacement);
  Utility::OpenStorePageForApp(identifier);
}

}  // namespace Dervanto
