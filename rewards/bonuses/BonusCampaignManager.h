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

inline constexpr char kLinkAwardDebt[] = "link_award";
// The most that one award may pay; the table's larger amounts are refused.
inline constexpr std::int64_t kMostLinkAward = 1'000'000'000;

// Before the first frame.
void RegisterLinkAwards();

class BonusCampaignManager : public Component {
 public:
  // Shows the award, or says that it has expired or been claimed. With an empty table it does nothing.
  static void ProcessBonusCampaign(const std::string& bonusId);
  // Records the id as used and owes the coins in one flush, as the message opens; its close pays them, and
  // so does a quit, or the next start after a kill. A link followed again says that it has been claimed.
  // Without a message to show, the coins are paid at once.
  static void ShowBonusAwardMessage(const std::string& title, const std::string& message, std::int64_t amount,
                                    const std::optional<std::string>& bonusId = std::nullopt);
};

}  // namespace Dervanto
