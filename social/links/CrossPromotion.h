// Advertisements for the maker's other apps. Both report what is shown and what is tapped.
#pragma once

#include <map>
#include <vector>

#include "framework/core/Deployment.h"
#include "framework/ui/PSDialog.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// The lobby's card for one app.
class CrossPromoView : public Component {
 public:
  ZorbelCasinoIdentifier currentPromoViewIdentifier = ZorbelCasinoIdentifier::None;
  Handle<Image> promoImage;
  std::vector<ZorbelCasinoIdentifier> identifiers;
  std::vector<Sprite> promoImages;  // Parallel to `identifiers`.
  Handle<Label> adNotice;

  void UpdateView();
  // An app without a picture still becomes the current one.
  void SetImageForIdentifier(ZorbelCasinoIdentifier identifier);
  void ClickPromo();
  // The first listed app that is not installed, or else the current one.
  ZorbelCasinoIdentifier GetAppToShow() const;

 private:
  void Start() override;

  std::map<ZorbelCasinoIdentifier, Sprite> promoViewData;
};

// The catalogue. It keeps the layout that suited the screen when it opened.
class MoreGamesDialog : public DialogContent {
 public:
  Handle<Object> horizontal;
  Handle<Object> vertical;

  void OpenStorePageForApp(ZorbelCasinoIdentifier identifier);

  void DownloadBlackjack() { OpenStorePageForApp(ZorbelCasinoIdentifier::Blackjack); }
  void DownloadRoulette() { OpenStorePageForApp(ZorbelCasinoIdentifier::Roulette); }
  void DownloadCraps() { OpenStorePageForApp(ZorbelCasinoIdentifier::Craps); }
  void DownloadSlots() { OpenStorePageForApp(ZorbelCasinoIdentifier::Slots); }
  void DownloadVideoPoker() { OpenStorePageForApp(ZorbelCasinoIdentifier::VideoPoker); }
  void DownloadSolitaire() { OpenStorePageForApp(ZorbelCasinoIdentifier::Solitaire); }
  void DownloadBingo() { OpenStorePageForApp(ZorbelCasinoIdentifier::Bingo); }
  void DownloadPartnerGame() { OpenStorePageForApp(ZorbelCasinoIdentifier::PartnerGame); }

 private:
  void Start() override;
};

}  // namespace Dervanto
