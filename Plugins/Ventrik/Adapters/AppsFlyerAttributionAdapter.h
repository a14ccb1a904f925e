// Reports purchases, and nothing else, to the install-attribution service. The adapter never starts it.
#pragma once

#include "Plugins/Ventrik/Adapters/DecliningAgent.h"
#include "Plugins/Ventrik/Core/IVentrikAdapter.h"
#include "Plugins/Ventrik/Settings/EventLevel.h"

namespace Kelmar {

// Joins the two interfaces: the adapter side covers identity and setup, while DecliningAgent
// supplies a refusing body for each typed operation. An operation starts to be reported only when
// it is overridden here, as LogIapPurchase is.
class AppsFlyerAttributionAdapter final : public IVentrikAdapter, public DecliningAgent {
 public:
  std::string_view GetAgentName() const override { return AgentName::AppsFlyerAttribution; }
  AnalyticsServiceType GetAgentType() const override { return AnalyticsServiceType::AppsFlyer; }
  bool LastEventSent() const override { return lastEventSent; }
  void Init() override {}
  bool IsInitialized() const override;
  // Ignores events given by name and leaves lastEventSent as it was, since purchases arrive
  // through the typed call.
  void LogAnalyticsEvent(std::string_view, const EventParameters*) override {}
  void SetCustomUserId(const Text& identifier) override;
  void SetAdvertiserTrackingEnabled(bool) override {}

  void LogIapPurchase(Text productId, Text currencyCode, float price, Text placementName, int, float, int,
                      int, int, Text userId, Text lastGamePlayed, Text sessionOrigin) override;

  // The level is chosen by the method called, not by the event name, and decides whether the
  // configured level lets the event through.
  void SendAppsFlyerPurchaseEvent(std::string_view name, const EventParameters& values);
  void SendAppsFlyerStandardEvent(std::string_view name, const EventParameters& values);
  void SendAppsFlyerFullEvent(std::string_view name, const EventParameters& values);

  // Older forms of agent operations, declined like the rest.
  void LogEarn() { Decline(); }
  void LogSpend() { Decline(); }
  void LogIapCancel() { Decline(); }
  void LogStartupTime() { Decline(); }
  void LogAdUnitClick() { Decline(); }

 private:
  void Send(EventLevel level, std::string_view name, const EventParameters& values);
};

}  // namespace Kelmar
