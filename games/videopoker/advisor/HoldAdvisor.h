// Works out which cards of a dealt hand are best held. The result is exact, and is for the advisor's own
// Jacks or Better schedule, whichever variant is being played:
//
//   Jacks or better 1    straight   4    four of a kind  20
//   two pair        2    flush      6    straight flush  40
//   three of a kind 3    full house 9    royal flush    250 per coin, or 4000 in all from five coins
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "games/videopoker/cards/Card.h"

namespace VideoPoker {

// A hold is a mask: bit i is set when card i is held.
inline constexpr int kHoldCount = 1 << Dervanto::kHandSize;

struct HoldAdvice {
  bool Holds(int card) const { return bestmask >> card & 1; }

  double bestev = 0;                             // The best hold's expected pay, in credits.
  std::uint32_t bestmask = 0;                    // Of equally good holds, the lowest mask.
  std::array<double, kHoldCount> expectedPay{};  // By mask.
};

// `bet` is the coins bet. Throws std::invalid_argument unless the hand is five different cards of the
// 52-card deck.
HoldAdvice AdviseHold(std::span<const Dervanto::Card> hand, int bet);

}  // namespace VideoPoker
