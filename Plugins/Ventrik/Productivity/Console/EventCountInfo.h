// One line of a debugging aid's list of events.
#pragma once

#include <string>

namespace Kelmar {

struct EventCountInfo {
  std::string eventName;
  int sessionEventCount = 0;
  int allTimeCount = 0;
};

}  // namespace Kelmar
