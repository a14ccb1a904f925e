#include "framework/core/AppSpecificConstants.h"

#include "platform/engine/Host.h"

namespace Dervanto {

ZorbelCasinoIdentifier DefaultAppSpecificConstants::GetZVRIdForString(std::string_view idString) {
  for (const CrossPromoData& app : crossPromoData()) {
    if (app.googleID == idString && app.zorbelIdentifier != ZorbelCasinoIdentifier::PartnerGame) {
      return app.zorbelIdentifier;
    }
  }
  return ZorbelCasinoIdentifier::None;
}

std::string DefaultAppSpecificConstants::PlayerProfilePicturePath() {
  return DataFolder().Location() + "/" + PlayerProfilePictureFile;
}

}  // namespace Dervanto
