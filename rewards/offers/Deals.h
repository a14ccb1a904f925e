// What the offers and the deal button share: the stored deal and its countdown.
#pragma once

#include <cstdint>
#include <string>
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/StoredValues.h"
#include "rewards/Countdown.h"

namespace Dervanto::deals {

// Holds the tag of the offer that was opened last.
inline constexpr char kCurrentDealKey[] = "current_iap_deal";

// Each tag is also the id of the product that the offer sells.
inline constexpr char kFirstTimeBuyer[] = "firsttimebuyerpackage";
inline constexpr char kNewPlayer[] = "com.zorbelcasino.keno4card.newplayerofferpackage";
inline constexpr char kLastChance[] = "com.zorbelcasino.keno4card.lastchanceofferpackage";
inline constexpr char kSpecial[] = "com.zorbelcasino.keno4card.specialofferpackage";

inline constexpr auto& kNewPlayerTimerKey = DefaultAppSpecificConstants::DealCountdownTimerKey;
inline constexpr char kLastChanceTimerKey[] = "last_chance_deal_time";

inline constexpr std::int64_t kSeconds = DefaultAppSpecificConstants::NewPlayerDealTime;

// The seconds left on a deal's countdown. A deadline further ahead than one window is one window ahead.
inline std::int64_t SecondsLeft(const char* timerKey) { return SecondsUntilDeadline(timerKey, kSeconds); }

// "00:29:59", or "LAST CHANCE" when no time is left.
inline std::string CountdownText(std::int64_t secondsLeft) {
  return secondsLeft > 0 ? TimeLeftText(secondsLeft) : "LAST CHANCE";
}

}  // namespace Dervanto::deals
