#include "platform/services/EventParameters.h"

#include <algorithm>
#include <stdexcept>

namespace services {

EventParameters::EventParameters(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

void EventParameters::Set(std::string_view key, EventValue value) {
  const auto existing = std::ranges::find(entries_, key, &Entry::first);
  if (existing == entries_.end()) {
    entries_.emplace_back(key, std::move(value));
  } else {
    existing->second = std::move(value);
  }
}

void EventParameters::Add(std::string_view key, EventValue value) {
  if (Find(key)) throw std::invalid_argument("The event already has a parameter named " + std::string(key));
  entries_.emplace_back(key, std::move(value));
}

const EventValue* EventParameters::Find(std::string_view key) const {
  const auto found = std::ranges::find(entries_, key, &Entry::first);
  return found == entries_.end() ? nullptr : &found->second;
}

bool EventParameters::operator==(const EventParameters& other) const = default;

}  // namespace services
