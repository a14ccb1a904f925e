// What the doomed player does: collect every reward that the game has, and play.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tools {

struct Errand {
  // Over what time its limit holds.
  enum class Per { Nothing, Attempt, Day, Player };

  std::string_view name;
  // From the lobby. One that does not become tappable ends the errand, unless it ends in "?". A number is a
  // wait.
  std::vector<std::string_view> taps;
  Per per = Per::Nothing;
  // The limit: so many coins, in however many parts, or else one payment of any amount.
  std::int64_t coins = 0;
  // Its coins are stored with its mark, so no kill can cost the player any of it.
  bool certain = false;
  // What the game owes for it until it has paid (framework/core/Owed.h): a start that pays an earlier life's
  // debt pays it for this errand, whichever is under way.
  std::string_view debtKind;
};

// Closing the dialogs of start-up pays the welcome gift on the first day, and on each later one an award from
// support of the same amount.
const Errand& Arrival();
std::span<const Errand> Rewards();
std::span<const Errand> Games();

}  // namespace tools
