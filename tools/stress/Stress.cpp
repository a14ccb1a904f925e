/*
 * Reads coins out of a store's contents, builds an award's JSON, and makes an option that writes
 * into its caller's counter.
 */
#include "tools/stress/Stress.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Text.h"

namespace tools {

std::optional<std::int64_t> StoredCoins(const engine::PreferenceMap& stored) {
  const auto low = stored.find("currency_lowBits"), high = stored.find("currency_highBits");
  if (low == stored.end() || high == stored.end()) return std::nullopt;
  // The low half goes through an unsigned type so that its sign can't spread upwards: high 1 and
  // low -1 give 8589934591.
  return std::get<std::int64_t>(high->second) << 32 |
         static_cast<std::uint32_t>(std::get<std::int64_t>(low->second));
}

std::int64_t StoredOwedCoins(const engine::PreferenceMap& stored) {
  const auto found = stored.find("owed_coins");
  if (found == stored.end() || !std::holds_alternative<std::string>(found->second)) return 0;
  // With exceptions off, broken text gives a discarded value, which is no object and so counts as
  // 0.
  const auto record = nlohmann::json::parse(std::get<std::string>(found->second), nullptr, false);
  if (!record.is_object() || !record.contains("debts") || !record["debts"].is_array()) return 0;
  std::int64_t owed = 0;
  for (const auto& debt : record["debts"]) {
    if (debt.is_object() && debt.contains("coins") && debt["coins"].is_number_integer()) {
      owed += debt["coins"].get<std::int64_t>();
    }
  }
  return owed;
}

std::string SupportAwardConfig(const engine::PreferenceMap& stored, int awardId, int coins) {
  nlohmann::json awards;
  awards[std::get<std::string>(stored.at("user_id"))][std::to_string(awardId)]["amount"] = coins;
  // The awards go in as a string of JSON, not as a nested object.
  return nlohmann::json{{"user_support_awards", awards.dump()}}.dump();
}

device::Option CountOption(std::string name, std::string help, std::int64_t& count) {
  // The option keeps a reference, so `count` must outlive it. Text that doesn't parse becomes -1
  // and is refused.
  return {std::move(name), "N", fmt::format("{} ({})", help, count), [&count](const std::string& value) {
            return (count = engine::ParseInt64(value).value_or(-1)) >= 0;
          }};
}

}  // namespace tools
