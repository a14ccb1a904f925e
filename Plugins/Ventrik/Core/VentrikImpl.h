// The dispatcher. It turns each operation into one event and gives that to every service, in the order they
// were registered. For a service that is not ready the event is held back, and goes out ahead of the first
// event logged after the service has become ready. What a service throws over an event is logged, no more.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Plugins/Ventrik/Core/IVentrikAdapter.h"
#include "Plugins/Ventrik/Core/IVentrikAgent.h"
#include "Plugins/Ventrik/Core/StepCounters.h"
#include "Plugins/Ventrik/Core/VentrikUser.h"

namespace Kelmar {

class VentrikImpl final : public IVentrikAgent, public IVentrikAdapter {
 public:
  // Registers the services that the settings choose.
  VentrikImpl();

  // Both ignore none.
  void RegisterAgent(std::shared_ptr<IVentrikAdapter> agent);
  void UnregisterAgent(const std::shared_ptr<IVentrikAdapter>& agent);

  void Init(std::string_view sdkKey);
  static std::string_view PluginVersion() { return ENGINE_PLUGIN_VERSION; }
  bool IsLoggedIn() const;
  void SetLoggedInState(bool loggedIn);

  // These store the value and pass it to every service, ready or not. Unlike a lost event, a choice that did
  // not take is the caller's concern: what a service throws is not caught, and the later services are
  // skipped.
  void SetCustomUserId(const Text& identifier) override;
  void SetAdvertiserTrackingEnabled(bool enabled) override;

  // The dispatcher is no service itself: the first three throw NotImplementedError.
  std::string_view GetAgentName() const override;
  AnalyticsServiceType GetAgentType() const override;
  void Init() override;
  bool LastEventSent() const override { return true; }
  bool IsInitialized() const override { return true; }
  void LogAnalyticsEvent(std::string_view, const EventParameters*) override {}

#define OPERATION(name, facade, parameters) void name parameters override;
#include "Plugins/Ventrik/Core/Operations.def"

  // Outside the agent interface; typed services get the nearest operation inside it.
  void LogAppRatingsPromptShow(int newLevel, Text placementName);
  void LogAppRatingsPromptComplete(int newLevel);
  void LogPromoFirstTimeBuyerImpression(Text packageName, float basePrice, Text placementName);

 private:
  static constexpr std::string_view ENGINE_PLUGIN_VERSION = "0.9.0";
  // Over all the services together.
  static constexpr std::size_t MaxEventQueueSize = 50;

  using DeferredCall = std::function<void(IVentrikAgent&)>;

  // One event in both of its forms. Every service that waits for it shares the one copy.
  struct Event {
    std::string_view method;
    DeferredCall functionToExecute;
    Fields eventParams;
  };

  struct QueuedEvent {
    std::shared_ptr<const Event> event;
    std::shared_ptr<IVentrikAdapter> ventrikAgent;
    bool sent = false;
  };

  // `method` is a literal, since a held event outlives the call.
  void ExecuteAnalyticsMethod(std::string_view method, DeferredCall functionToExecute, Fields eventParams);
  void ExecuteAnalyticsMethodInternal(const std::shared_ptr<const Event>& event);
  bool HasQueuedEvent() const { return !eventQueue.empty(); }
  void ReplayQueuedEvents();
  void HoldBack(const std::shared_ptr<const Event>& event, const std::shared_ptr<IVentrikAdapter>& agent);
  static void Deliver(const Event& event, IVentrikAdapter& agent);

  std::vector<std::shared_ptr<IVentrikAdapter>> agents;
  TutorialAnalytics tutorialAnalytics;
  StartupAnalytics startupAnalytics;
  PurchaseAnalytics purchaseAnalytics;
  std::vector<std::shared_ptr<QueuedEvent>> eventQueue;
};

}  // namespace Kelmar
