#include "tools/stress/Stress.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Text.h"

namespace tools {

std::optional<std::int64_t> StoredCoins(const engine::PreferenceMap& stored) {
  const auto low = stored.find("currency_lowBits"), high = stored.find("currency_highBits");
  if (low == stored.end() || high == stored.end()) return std::nullopt;
  return std::get<std::int64_t>(high->second) << 32 |
         static_cast<std::uint32_t>(std::get<std::int64_t>(low->second));
}

std::string SupportAwardConfig(const engine::PreferenceMap& stored, int awardId, int coins) {
  nlohmann::json awards;
  awards[std::get<std::string>(stored.at("user_id"))][std::to_string(awardId)]["amount"] = coins;
  return nlohmann::json{{"user_support_awards", awards.dump()}}.dump();
}

device::Option CountOption(std::string name, std::string help, std::int64_t& count) {
  return {std::move(name), "N", fmt::format("{} ({})", help, count), [&count](const std::string& value) {
            return (count = engine::ParseInt64(value).value_or(-1)) >= 0;
          }};
}

}  // namespace tools
