// The install-attribution service. The advertisement manager starts it; analytics reports purchases to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/EventParameters.h"

namespace services {

class Attribution {
 public:
  virtual ~Attribution() = default;
  // The key is a secret: it is never logged or stored.
  virtual void Start(const std::string& developerKey) = 0;
  virtual bool IsInitialized() const noexcept = 0;
  // Every value is a text or absent.
  virtual void SendEvent(std::string_view name, const EventParameters& values) = 0;
  virtual void SetCustomerUserId(const std::optional<std::string>& identifier) = 0;
};

}  // namespace services
