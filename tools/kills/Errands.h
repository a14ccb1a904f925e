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
  // wait; "clock SECONDS" moves the wall clock alone, either way, as a player who sets it.
  std::vector<std::string_view> taps;
  Per per = Per::Nothing;
  // The limit: so many coins, in however many parts, or else one payment of any amount.
  std::int64_t coins = 0;
  // Each day it is offered it must be paid in full, whatever the kills: its coins are stored with its mark,
  // or owed until a later start pays them.
  bool certain = false;
  // Dialogs that may come up while another errand is under way (a start may offer the daily wheel again when
  // a kill came before its result was stored; a game screen may offer the hourly bonus): what is paid under
  // them is this errand's.
  std::vector<std::string_view> dialogs;
  // It buys coins. A purchase that the shop delivers again in a later life is paid for this errand.
  bool buys = false;
  // The tap at which the disk fills: from it on every commit fails, until the errand's taps are done.
  std::string_view diskFillsAt;
};

// Where the game stores the purchases that it has credited. A commit that changes it pays for a purchase.
inline constexpr std::string_view kCreditedPurchasesKey = "credited_purchases";

// Keys that hold what one run leaves to the next: coins owed, a round that waits at its table (a double-up's
// among them), a wheel's result that waits to be collected. What a life's commits settle of them is put down
// to the errand that left it: the first commit that changes a debt, and each commit that changes a round
// until one forgets it. Those that hold a round are tools/stress/Outcomes.h's RoundKeys: a game's stake is
// stored with its round.
std::span<const std::string_view> CarriedOverKeys();
// How the journal names a carried-over key that a commit deletes: the key, then this mark.
inline constexpr char kForgotten = '-';

// Closing the dialogs of start-up pays the welcome gift on the first day, and on each later one an award from
// support of the same amount.
const Errand& Arrival();
std::span<const Errand> Rewards();
std::span<const Errand> Games();

}  // namespace tools
