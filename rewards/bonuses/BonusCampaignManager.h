// Awards that arrive by a link. Each id pays once on an installation.
//
// The table is the deployment setting "deep_link_awards", a JSON text:
//
//   {"42": {"amount": 1000, "title": "Gift", "message": "Enjoy"}}
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/Dervanto.h"

namespace Dervanto {

class BonusCampaignManager : public Component {
 public:
  // Shows the award, or says that it has expired or been claimed. With an empty table it does nothing.
  static void ProcessBonusCampaign(const std::string& bonusId);
  // The coins are credited when the message closes or the game quits, and the id is recorded as used in the
  // same flush. So after a crash the link can be followed again.
  static void ShowBonusAwardMessage(const std::string& title, const std::string& message, std::int64_t amount,
                                    const std::optional<std::string>& bonusId = std::nullopt);
};

}  // namespace Dervanto
