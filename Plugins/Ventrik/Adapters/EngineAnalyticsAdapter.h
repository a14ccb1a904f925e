// Sends the dispatcher's dictionaries, as they are, to the online services' custom events.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "Plugins/Ventrik/Core/IVentrikAdapter.h"
#include "Plugins/Ventrik/Settings/EventLevel.h"

namespace Kelmar {

// One row of an adapter's table.
struct EventData {
  std::string eventName;
  EventLevel level;
  // When set, it takes the event in place of the sender.
  std::function<void(const EventParameters*)> functionToExecute;

  bool HasCustomImplmentation() const { return functionToExecute != nullptr; }
};

class EngineAnalyticsAdapter final : public IVentrikAdapter {
 public:
  EngineAnalyticsAdapter();

  // By the name of the dispatcher's operation. An operation without a row is dropped in silence.
  std::map<std::string_view, EventData> eventData;

  std::string_view GetAgentName() const override { return AgentName::EngineAnalytics; }
  AnalyticsServiceType GetAgentType() const override { return AnalyticsServiceType::EngineAnalytics; }
  bool LastEventSent() const override { return lastEventSent; }
  void Init() override {}
  bool IsInitialized() const override;
  void LogAnalyticsEvent(std::string_view eventName, const EventParameters* parameters) override;
  void SetCustomUserId(const Text&) override {}
  void SetAdvertiserTrackingEnabled(bool) override {}

  void LogEnginePurchaseEvent(std::string_view name, const EventParameters* parameters);
  void LogEngineStandardEvent(std::string_view name, const EventParameters* parameters);
  void LogEngineCustomEvent(std::string_view name, const EventParameters* parameters);

 private:
  void Send(EventLevel level, std::string_view name, const EventParameters* parameters);

  bool lastEventSent = true;
};

}  // namespace Kelmar
