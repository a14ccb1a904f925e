// The parameter types of the analytics operations. Each is one word, as Forwarding.h needs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Plugins/Ventrik/UserLoginMethod.h"
#include "platform/services/EventParameters.h"

namespace Kelmar {

using services::EventParameters;
using services::EventValue;

// A text that may be absent, which differs from being empty. Any kind of string converts to it.
class Text : public std::optional<std::string> {
 public:
  Text() = default;
  Text(std::nullopt_t) {}
  Text(const char* text);  // Absent for a null pointer.
  Text(std::string text) : optional(std::move(text)) {}
  Text(std::string_view text) : Text(std::string(text)) {}
  Text(std::optional<std::string> text) : optional(std::move(text)) {}

  bool IsNullOrEmpty() const { return !has_value() || value().empty(); }
};

using Long = std::int64_t;

// A caller's own parameters, or std::nullopt.
using Fields = std::optional<EventParameters>;

}  // namespace Kelmar
