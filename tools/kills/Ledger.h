// One player's accounts, kept outside the game from the journals of its lives. A payment is a rise of the
// stored balance, put down to the errand under way; the game's own marks of what it has paid are not trusted.
// Every check throws Failure.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Preferences.h"
#include "tools/kills/Errands.h"

namespace tools {

// What the run has exercised.
struct Tally {
  std::map<std::string_view, int> killsByErrand;
  std::map<std::string_view, int> paymentsByErrand;
  int killsInCommitThatLasted = 0;
  int killsInCommitThatDidNot = 0;
};

class Ledger {
 public:
  explicit Ledger(Tally& tally);

  // `found` is what the store held afterwards. It must be what the last commit left, or the whole of one that
  // had begun.
  void EnterLife(std::string_view journal, const engine::PreferenceMap& found, bool killed);
  // After a life that collected all there was: what no kill can cost the player must have been paid in full.
  void CloseDay();

 private:
  struct State {
    std::size_t digest;
    std::int64_t coins;  // Negative before the player's record is made.
  };
  struct Paid {
    int payments = 0;
    std::int64_t coins = 0;
  };

  void Begin(std::string_view errandName);
  void Commit(const State& next);
  void Account(const Errand& errand, std::int64_t gain);

  Tally& tally_;
  State saved_;
  const Errand* errand_ = nullptr;
  std::map<const Errand*, Paid> paid_;
  // Debts that the next commit pays, for the errands that owe them.
  std::vector<std::pair<const Errand*, std::int64_t>> settling_;
};

}  // namespace tools
