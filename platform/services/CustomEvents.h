// The analytics side of the online services. It is ready once those have finished starting.
#pragma once

#include <string_view>

#include "platform/services/EventParameters.h"

namespace services {

class CustomEvents {
 public:
  virtual ~CustomEvents() = default;
  virtual bool IsInitialized() const noexcept = 0;
  // `parameters` may be none.
  virtual void RecordEvent(std::string_view name, const EventParameters* parameters) = 0;
};

}  // namespace services
