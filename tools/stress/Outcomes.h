// What a player has been shown of the outcomes that the game has decided, and the checks that keep them
// final: an outcome appears only once the round that it belongs to is stored, and a run that starts on that
// store shows it again, the same, for as long as the round is not settled.
//
// The outcomes that count are the cards face up at a poker table (a double-up's dealer's card and pick among
// them), the keno balls in sight, and the daily wheel's wedge once it rests after a spin. Each is named by
// its place ("poker hand 0 card 2", "keno ball 7", "daily wheel"), so that a card that a draw replaces is a
// new value in the same place.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Preferences.h"

namespace tools {

// Place and value, as in {"keno ball 7", "41"}.
using Outcomes = std::map<std::string, std::string, std::less<>>;

// Read off the running game, as it would be painted now.
Outcomes ShownOutcomes();

// The keys that hold a round between the commit that decides or stakes it and the one that settles it.
std::span<const std::string_view> RoundKeys();
bool HoldsRound(std::string_view key);
// Those that hold the rounds of an outcome in that place: "poker hand 0 card 2" belongs to a poker round or a
// double-up.
std::span<const std::string_view> RoundKeysOf(std::string_view place);
bool HoldsRoundOf(const engine::PreferenceMap& stored, std::string_view place);
// What the stored rounds hold for the player, in coins: the stakes of rounds that wait, and a wheel's prize
// that waits to be collected. A record that can't be read holds nothing.
std::int64_t StoredHeldCoins(const engine::PreferenceMap& stored);
// Coins, plus what is owed, plus what the rounds hold: what a start on this store must give the player in the
// end, before anything new is won or lost.
std::int64_t StoredWorth(const engine::PreferenceMap& stored);

// "poker hand 0 card 2 = sa"
std::string Describe(const std::pair<const std::string, std::string>& outcome);

// Follows one run frame by frame. An outcome may appear while its round is stored, or once the round has been
// settled (its record forgotten in the flush that pays it, as a double-up's pick is before its card turns)
// until a new stake is taken.
class OutcomeWatch {
 public:
  // What is on the screen and in the store as the watch begins, which it takes as given.
  void Begin(const engine::PreferenceMap& stored);
  // After each frame, with what the store holds by then.
  void Look(const engine::PreferenceMap& stored);

  const Outcomes& now() const { return now_; }
  bool Showed(const std::pair<const std::string, std::string>& outcome) const {
    return seen_.contains({outcome.first, outcome.second});
  }
  // Each outcome that appeared while its round was neither stored nor settled, as Describe gives it.
  const std::vector<std::string>& unrecorded() const { return unrecorded_; }

 private:
  void Follow(const engine::PreferenceMap& stored);

  Outcomes now_;
  std::set<std::pair<std::string, std::string>> seen_;
  std::vector<std::string> unrecorded_;
  std::optional<std::int64_t> coins_;
  // By the first word of the outcomes' places: "poker", "keno", "daily".
  std::map<std::string, bool, std::less<>> held_, settled_;
};

// What a run that ended showing `before` left unshown in the run that followed it on `stored`. An outcome
// whose round the store no longer holds owes nothing to see: its round has been settled, and its coins are
// checked apart.
std::vector<std::string> Unshown(const Outcomes& before, const engine::PreferenceMap& stored,
                                 const OutcomeWatch& after);

}  // namespace tools
