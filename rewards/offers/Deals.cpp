#include "rewards/offers/Deals.h"

#include "platform/engine/Text.h"

namespace Dervanto::deals {

std::string CountdownText(std::int64_t secondsLeft) {
  // Whole days, which only a clock that was set back can bring, are left out.
  constexpr std::int64_t kDay = 86'400;
  return secondsLeft > 0 ? engine::FormatCountdown(secondsLeft % kDay) : "LAST CHANCE";
}

}  // namespace Dervanto::deals
