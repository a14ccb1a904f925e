// Settings that the maker can change without a release.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace services {

enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

class RemoteConfig {
 public:
  // What the service may choose the values by.
  struct Request {
    std::string customUserId;
    std::map<std::string, std::string> userAttributes;
    std::map<std::string, std::string> appAttributes;
  };

  virtual ~RemoteConfig() = default;

  // Answers exactly once, on a later frame; after kGiveUpSeconds, with cached or default values.
  virtual void Fetch(const Request& request, std::function<void(ConfigOrigin)> done) = 0;
  // False before the first answer, and when that brought only the defaults, which are empty.
  virtual bool HasValues() const = 0;
  virtual std::optional<std::string> Find(std::string_view key) const = 0;

  bool HasKey(std::string_view key) const { return Find(key).has_value(); }
  std::string GetString(std::string_view key, std::string fallback = "") const {
    return Find(key).value_or(std::move(fallback));
  }
};

}  // namespace services
