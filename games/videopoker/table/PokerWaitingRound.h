// A round that has been charged and not yet paid. Its record is kept in the flush that takes the stake and
// forgotten in the flush that pays the draw, so that a quit or a kill in between leaves the round to be
// finished at the next start rather than lost. It is kept under "video_poker_waiting_round":
//
//   {"variant":"JacksOrBetterVideoPoker","hands":3,"bet":100,"coins":5,
//    "cards":["sa","hk","c2","jr","jr2"],"holds":[0,3],"drawn":["d9s4h7","c3hkst","jr2d4c8"]}
//
// "bet" is the coins per credit, "coins" the credits bet on each hand, "holds" the held slots; "jr2" is the
// second joker. Each hold is kept as it is pressed. "drawn" is there once DRAW has been pressed: for each
// hand, the table's first, the cards that replace its unheld ones in slot order. The draw is decided and
// kept in one flush before any drawn card turns, so a round that comes back after DRAW shows the cards that
// it was showing, and pays them.
//
// A record that can't be read, that names an unknown variant, hand count, bet or card, repeats a card within
// a hand, or draws a card that was dealt, is logged and dropped without paying.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/core/StoredRecord.h"
#include "games/videopoker/cards/Card.h"
#include "games/videopoker/table/Stake.h"

namespace Dervanto {

struct PokerWaitingRound {
  std::string variant;  // Its template name.
  Stake stake;
  FiveCards cards;  // As dealt, face down, and with the wild marks of the variant's deck.
  std::array<bool, kHandSize> holds{};
  // Empty until DRAW is pressed; then one list for each hand, the table's first, as long as its unheld slots.
  std::vector<std::vector<Card>> drawn;

  bool IsDrawn() const { return !drawn.empty(); }
};

extern const StoredRecord<PokerWaitingRound> kPokerWaitingRound;

// The tables that there are: 1, 3, 5, 10, 25, 50 and 100 hands.
bool IsTableHandCount(int hands);
inline constexpr int kMostHands = 100;

}  // namespace Dervanto
