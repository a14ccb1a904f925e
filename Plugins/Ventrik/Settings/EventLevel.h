// How much a service is told: it gets an event when its configured level is at least the event's.
#pragma once

#include <cstdint>

namespace Kelmar {

enum class EventLevel : std::int32_t { PURCHASE, STANDARD, FULL };

constexpr bool Admits(int configuredLevel, EventLevel level) {
  return configuredLevel >= static_cast<int>(level);
}

}  // namespace Kelmar
