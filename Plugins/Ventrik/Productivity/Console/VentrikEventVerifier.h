// A debugging aid: a record for each event name of the mock agent, and notifications of the events that are
// reported to it. The game itself makes none.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Plugins/Ventrik/Core/IVentrikAdapter.h"
#include "Plugins/Ventrik/Productivity/Console/EventCountInfo.h"
#include "Plugins/Ventrik/Productivity/Console/Notification.h"

namespace Kelmar {

class VentrikEventVerifier {
 public:
  using Name = std::string_view;

  VentrikEventVerifier();

  // The mock's operations; the list is in their order.
  std::map<std::string, EventCountInfo, std::less<>> eventMap;
  std::vector<EventCountInfo> eventList;
  // Columns for a monitor. They also list the members that are no events, and the counts are placeholders.
  std::vector<std::string> eventNames;
  std::vector<int> eventSessionCounts;
  std::vector<int> eventAllTimeCounts;

  // Raises both notifications. Counting is up to their handlers.
  void IncrementEventCount(Name eventName, std::string_view parameters, std::string_view stackTrace,
                           AnalyticsServiceType serviceType);

  // Fetch these on the main thread; after that any thread may subscribe and unsubscribe.
  static Notification<Name>& UpdateCount();
  static Notification<Name, std::string_view, std::string_view, AnalyticsServiceType>& VentrikEventReceived();

  static void RaiseUpdateCountEvent(Name eventName);
  static void RaiseLogVentrikEventEvent(Name eventName, std::string_view parameters,
                                        std::string_view stackTrace, AnalyticsServiceType type);
};

}  // namespace Kelmar
