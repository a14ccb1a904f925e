// A round that has been charged and dealt but not yet drawn. Its record is saved in the flush that takes the
// stake and forgotten in the flush that pays the draw, so that a quit or a kill in between leaves the round
// to be finished at the next start rather than lost. It is kept under "video_poker_waiting_round":
//
//   {"variant":"JacksOrBetterVideoPoker","hands":3,"bet":100,"coins":5,
//    "cards":["sa","hk","c2","jr","jr2"],"holds":[0,3]}
//
// "bet" is the coins per credit, "coins" the credits bet on each hand, "holds" the held slots; "jr2" is the
// second joker. Each hold is saved as it is pressed. A record that can't be read, or that names an unknown
// variant, hand count, bet or card, or repeats a card, is logged and dropped without paying.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "games/videopoker/cards/Card.h"
#include "games/videopoker/table/Stake.h"

namespace Dervanto {

struct WaitingRound {
  std::string variant;  // Its template name.
  Stake stake;
  FiveCards cards;  // Face down, and with the wild marks of the variant's deck.
  std::array<bool, kHandSize> holds{};
};

inline constexpr char kWaitingRoundKey[] = "video_poker_waiting_round";

// Neither flushes: the charge and the pay each hold a batch, and the engine flushes as the game quits or
// pauses.
void KeepWaitingRound(const WaitingRound& round);
void ForgetWaitingRound();

// The round that waits, if its record is sound. A damaged one is dropped, and the drop saved.
std::optional<WaitingRound> FindWaitingRound();

// The tables that there are: 1, 3, 5, 10, 25, 50 and 100 hands.
bool IsTableHandCount(int hands);

}  // namespace Dervanto
