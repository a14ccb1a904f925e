// The parameters of an analytics event, as the receiving services take them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace services {

// A member of an enumeration; a service may render either side of it.
struct Enumerator {
  std::int32_t value = 0;
  std::string name;
  bool operator==(const Enumerator&) const = default;
};

// The first form is an absent value, which differs from an empty text.
using EventValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool, Enumerator>;

// A dictionary that keeps its entries in the order they were added.
class EventParameters {
 public:
  using Entry = std::pair<std::string, EventValue>;

  EventParameters() = default;
  EventParameters(std::initializer_list<Entry> entries);

  // A key that is already there keeps its place and takes the new value.
  void Set(std::string_view key, EventValue value);
  // Throws std::invalid_argument for a key that is already there.
  void Add(std::string_view key, EventValue value);
  // None when there is no such key.
  const EventValue* Find(std::string_view key) const;

  void Reserve(std::size_t count) { entries_.reserve(count); }
  std::size_t size() const { return entries_.size(); }
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  bool operator==(const EventParameters& other) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace services
