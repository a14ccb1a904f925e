// What the dispatcher asks of every analytics service.
#pragma once

#include <cstdint>
#include <string_view>

#include "Plugins/Ventrik/Core/Arguments.h"

namespace Kelmar {

enum class AnalyticsServiceType : std::int32_t {
  Facebook,
  EngineAnalytics,
  Firebase,
  Leanplum,
  Playfab,
  GameAnalytics,
  Kochava,
  AppsFlyer,
  Adjust,
};

struct AgentName {
  static constexpr std::string_view EngineAnalytics = "Engine Analytics";
  static constexpr std::string_view FirebaseAnalytics = "Firebase Analytics";
  static constexpr std::string_view GameAnalytics = "Game Analytics";
  static constexpr std::string_view FacebookAnalytics = "Facebook Analytics";
  static constexpr std::string_view PlayFabAnalytics = "Playfab Analytics";
  static constexpr std::string_view KochavaAttribution = "Kochava";
  static constexpr std::string_view AppsFlyerAttribution = "AppsFlyer";
  static constexpr std::string_view AdjustAttribution = "Adjust";
};

// The services named EngineAnalytics, GameAnalytics and AdjustAttribution get each event through
// LogAnalyticsEvent. Any other must also be an IVentrikAgent, and gets the typed call.
class IVentrikAdapter {
 public:
  virtual ~IVentrikAdapter() = default;

  virtual std::string_view GetAgentName() const = 0;
  virtual AnalyticsServiceType GetAgentType() const = 0;
  // Whether the latest event passed the service's level gate.
  virtual bool LastEventSent() const = 0;
  // Called once, on registration.
  virtual void Init() = 0;
  // Events are held back for the service until this is true.
  virtual bool IsInitialized() const = 0;
  // `eventName` is the name of the dispatcher's operation, and `parameters` may be none.
  virtual void LogAnalyticsEvent(std::string_view eventName, const EventParameters* parameters) = 0;
  virtual void SetCustomUserId(const Text& identifier) = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

}  // namespace Kelmar
