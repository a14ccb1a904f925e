// Small things that the monkey and the kill test share.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/device/CommandLine.h"
#include "platform/engine/Preferences.h"

namespace tools {

// A check that did not hold.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Apart from the game's random sources, so that a script plays the same without the tool's own draws.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : source_(seed) {}

  // Both ends are included.
  int Int(int min, int max) { return std::uniform_int_distribution(min, max)(source_); }
  double Real(double min, double max) { return std::uniform_real_distribution(min, max)(source_); }
  bool OneIn(int count) { return Int(1, count) == 1; }
  template <class Range>
  const auto& Pick(const Range& range) {
    return range[Int(0, static_cast<int>(std::size(range)) - 1)];
  }
  // An index, with the chance that its weight gives it.
  template <class Range>
  std::size_t Weighted(const Range& weights) {
    return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(source_);
  }
  std::mt19937_64& source() { return source_; }

 private:
  std::mt19937_64 source_;
};

// The balance in a store's contents; none before the player's record is made.
std::optional<std::int64_t> StoredCoins(const engine::PreferenceMap& stored);
// What the stored record of coins owed holds, which the next start pays; 0 when it can't be read.
std::int64_t StoredOwedCoins(const engine::PreferenceMap& stored);
// What remote-config.json holds when support grants that player an award.
std::string SupportAwardConfig(const engine::PreferenceMap& stored, int awardId, int coins);
// An option that takes a whole number from 0 up.
device::Option CountOption(std::string name, std::string help, std::int64_t& count);

}  // namespace tools
