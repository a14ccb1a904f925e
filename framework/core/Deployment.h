// What differs from one deployment to the next: links, addresses, keys, store ids and the apps to promote.
// All of it is read from assets/deployment.json on first use.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/Dervanto.h"

namespace Dervanto {

// The apps that promote each other. All but PartnerGame are the maker's own.
enum class ZorbelCasinoIdentifier {
  Blackjack,
  Roulette,
  Baccarat,
  Craps,
  Slots,
  VideoPoker,
  Solitaire,
  Bingo,
  PartnerGame,
  Tarsivo,
  None,
};

// One app's ids in the stores.
struct CrossPromoData {
  using Id = std::optional<std::string>;

  CrossPromoData(ZorbelCasinoIdentifier identifier, Id googleID, Id appleID, Id samsungID, Id windowsID)
      : zorbelIdentifier(identifier),
        googleID(std::move(googleID)),
        samsungID(std::move(samsungID)),
        windowsID(std::move(windowsID)),
        appleID(std::move(appleID)) {}

  ZorbelCasinoIdentifier zorbelIdentifier;
  Id googleID;
  Id samsungID;
  Id amazonASIN;
  Id windowsID;
  Id appleID;
  Id icon;
  Id featureGraphic;
  Id gameGraphic;
  Id oneLinkUrl;
};

// A text of the file's "settings". A missing one is logged, once, and reads as empty.
std::string DeploymentSetting(std::string_view name);
// For the rest of this run; the file is left alone.
void SetDeploymentSetting(std::string name, std::string value);
// The file's "crossPromotions", in order.
const std::vector<CrossPromoData>& DeploymentCrossPromotions();

}  // namespace Dervanto
