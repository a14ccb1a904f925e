/*
 * Passes purchases and a user id to the attribution service, which it looks up anew on each use
 * and may not find. LogIapPurchase builds the dictionary, and the three public SendAppsFlyer
 * methods each fix a level before handing over to Send. Send checks the configured level and
 * records the outcome in the inherited lastEventSent, which declined operations also write.
 */
#include "Plugins/Ventrik/Adapters/AppsFlyerAttributionAdapter.h"

#include "Plugins/Ventrik/Core/Entries.h"
#include "Plugins/Ventrik/Settings/VentrikSettings.h"
#include "platform/services/Attribution.h"

namespace Kelmar {

namespace {

services::Attribution* Sdk() { return engine::Service<services::Attribution>(); }

}  // namespace

bool AppsFlyerAttributionAdapter::IsInitialized() const { return Sdk() && Sdk()->IsInitialized(); }

void AppsFlyerAttributionAdapter::SetCustomUserId(const Text& identifier) {
  if (Sdk()) Sdk()->SetCustomerUserId(identifier);
}

// The price is sent as text with two decimals, so 4.99 becomes "4.99" and 5 becomes "5.00". The
// quantity is a constant "1", and the unnamed arguments and the user id are left out of the event.
void AppsFlyerAttributionAdapter::LogIapPurchase(Text productId, Text currencyCode, float price,
                                                 Text placementName, int, float, int, int, int,
                                                 Text /*userId*/, Text lastGamePlayed, Text sessionOrigin) {
  SendAppsFlyerPurchaseEvent("af_purchase", Dictionary({{"af_currency", currencyCode},
                                                        {"af_revenue", AsPrice(price)},
                                                        {"af_quantity", "1"},
                                                        {"af_content_id", productId},
                                                        {"placement", placementName},
                                                        {"lastGamePlayed", lastGamePlayed},
                                                        {"sessionOrigin", sessionOrigin}}));
}

void AppsFlyerAttributionAdapter::SendAppsFlyerPurchaseEvent(std::string_view name,
                                                             const EventParameters& values) {
  Send(EventLevel::PURCHASE, name, values);
}

void AppsFlyerAttributionAdapter::SendAppsFlyerStandardEvent(std::string_view name,
                                                             const EventParameters& values) {
  Send(EventLevel::STANDARD, name, values);
}

void AppsFlyerAttributionAdapter::SendAppsFlyerFullEvent(std::string_view name,
                                                         const EventParameters& values) {
  Send(EventLevel::FULL, name, values);
}

// Needs the service to be present but doesn't ask whether it is initialized. The level is read
// from the settings on each event, so a changed setting applies from the next one.
void AppsFlyerAttributionAdapter::Send(EventLevel level, std::string_view name,
                                       const EventParameters& values) {
  const int configured =
      VentrikSettings::Instance().getLogLevelForAttribution(VentrikSettings::APPSFLYER_NAME);
  const bool admitted = Sdk() && Admits(configured, level);
  if (admitted) Sdk()->SendEvent(name, values);
  lastEventSent = admitted;
}

}  // namespace Kelmar
