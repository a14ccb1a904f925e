/*
 * Fills the verifier's tables once, on construction, and passes reported events on to subscribed
 * handlers. The notifications are kept by engine::PerGame and not by a verifier, so the static
 * methods can raise them without an object. Reporting an event does not itself touch the tables.
 */
#include "Plugins/Ventrik/Productivity/Console/VentrikEventVerifier.h"

#include "Plugins/Ventrik/Productivity/Console/MockVentrikAgent.h"
#include "platform/engine/PerGame.h"

namespace Kelmar {

using std::string_view;

namespace {

// Handlers run inside Raise and receive views of the reporter's text, so one that keeps a text
// must copy it.
struct Notifications {
  Notification<string_view> updateCount;
  Notification<string_view, string_view, string_view, AnalyticsServiceType> eventReceived;
};

}  // namespace

VentrikEventVerifier::VentrikEventVerifier() {
  for (const string_view operation : MockVentrikAgent::kOperationNames) {
    const EventCountInfo& record = eventList.emplace_back(EventCountInfo{std::string(operation)});
    eventMap.emplace(operation, record);
    eventNames.emplace_back(operation);
  }
  // These names get no record, so eventNames ends up five longer than eventList; the indexes agree
  // up to there.
  eventNames.insert(eventNames.end(), {"Equals", "GetHashCode", "GetType", "ToString", "MockVentrikAgent"});
  // Sized after the last name is in, so that one row index is valid in all three columns.
  eventSessionCounts.assign(eventNames.size(), 1);
  eventAllTimeCounts.assign(eventNames.size(), 2);
}

void VentrikEventVerifier::IncrementEventCount(Name eventName, string_view parameters, string_view stackTrace,
                                               AnalyticsServiceType serviceType) {
  // Count handlers finish before the event handlers start. An exception from one of them skips the
  // handlers that remain, the second notification included.
  RaiseUpdateCountEvent(eventName);
  RaiseLogVentrikEventEvent(eventName, parameters, stackTrace, serviceType);
}

Notification<string_view>& VentrikEventVerifier::UpdateCount() {
  return engine::PerGame<Notifications>().updateCount;
}

Notification<string_view, string_view, string_view, AnalyticsServiceType>&
VentrikEventVerifier::VentrikEventReceived() {
  return engine::PerGame<Notifications>().eventReceived;
}

void VentrikEventVerifier::RaiseUpdateCountEvent(Name eventName) { UpdateCount().Raise(eventName); }

void VentrikEventVerifier::RaiseLogVentrikEventEvent(Name eventName, string_view parameters,
                                                     string_view stackTrace, AnalyticsServiceType type) {
  VentrikEventReceived().Raise(eventName, parameters, stackTrace, type);
}

}  // namespace Kelmar
