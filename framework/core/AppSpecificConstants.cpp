/*
 * Finds an app's identifier by its Google id, and the profile picture's path in the data folder.
 */
#include "framework/core/AppSpecificConstants.h"

#include "framework/core/Pictures.h"

namespace Dervanto {

ZorbelCasinoIdentifier DefaultAppSpecificConstants::GetZVRIdForString(std::string_view idString) {
  for (const CrossPromoData& app : crossPromoData()) {
    // A partner's game is passed over and ends in None, like an unknown id.
    if (app.googleID == idString && app.zorbelIdentifier != ZorbelCasinoIdentifier::PartnerGame) {
      return app.zorbelIdentifier;
    }
  }
  return ZorbelCasinoIdentifier::None;
}

std::string DefaultAppSpecificConstants::PlayerProfilePicturePath() {
  return PathInDataFolder(PlayerProfilePictureFile);
}

}  // namespace Dervanto
