// The social network's app-event service. It comes up with the social network itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/EventParameters.h"

namespace services {

class AppEvents {
 public:
  virtual ~AppEvents() = default;
  virtual bool IsInitialized() const noexcept = 0;
  virtual void LogAppEvent(std::string_view name, float valueToSum, const EventParameters& parameters) = 0;
  // Whether the service records the store's purchases by itself.
  virtual bool IsImplicitPurchaseLoggingEnabled() const = 0;
  virtual void SetUserId(const std::optional<std::string>& identifier) = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
};

}  // namespace services
