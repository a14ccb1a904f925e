// A double-up whose dealer's card has been shown and whose pick has not been made. Its record is kept in the
// flush that takes the stake, before the dealer's card shows, and forgotten in the flush that settles the
// pick, before the picked card turns; a quit or a kill in between brings the player back to that table, to
// the same five cards, to pick. It is kept under "video_poker_double_up":
//
//   {"variant":"JacksOrBetterVideoPoker","hands":3,"bet":100,"stake":1200,"dealer":"sk",
//    "cards":["ha","c2","d9","jr"],"banner":"STRAIGHT","coins":5,"played":["sjhjc2d7s9","sjhjh2c9d4",...]}
//
// "bet" is the coins per credit, "stake" the coins staked, "dealer" the face-up card and "cards" the four
// face-down ones in slot order. A record that can't be read, that names an unknown variant, hand count, bet
// or card, repeats a card or stakes more than its table can pay for a round, is logged and dropped without
// paying. The table offers no double-up of more than that either, so a won double-up that goes beyond it
// can't be staked again.
//
// The rest only brings back what the pick shows of the round that won the stake, and none of it changes what
// is paid, so a record without it, as an older one is, or with one that can't be read, still plays its pick,
// showing less. "banner" is the hand whose pay-table row colours the table's banner, the last that the rules
// read before the stake; one that is missing or unknown leaves the colour of no win. "coins" is the round's
// bet on each hand, which picks the pay table's column. "played" holds every hand's five cards as the round
// ended, the table's first, a run each: the extra hands show theirs, and each hand's win its pay-table row.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/StoredRecord.h"
#include "framework/core/StoredValues.h"
#include "games/videopoker/cards/Card.h"
#include "games/videopoker/rules/PokerHandType.h"

namespace Dervanto {

// The most that a double-up may stake at any table: what the table that pays most pays at most for a round.
std::int64_t MostDoubleUpStakeAnywhere();

struct WaitingDoubleUp {
  std::string variant;  // Its template name.
  int hands = 1;
  std::int64_t betPerCredit = 1;
  std::int64_t stake = 0;
  FiveCards cards;  // The dealer's first; all as dealt, face down.
  PokerHandType banner = PokerHandType::HIGH_CARD;
  std::optional<int> coins;
  std::vector<FiveCards> played;  // One for each hand, or none.
};

extern const StoredRecord<WaitingDoubleUp> kWaitingDoubleUp;

// A double-up's stake was once owed back under this debt until the pick. None is owed any longer, but the
// kind stays known, so that a debt that an older run left is still paid. Once, before the first frame.
inline constexpr char kDoubleUpStakeDebt[] = "double_up_stake";
void RegisterDoubleUpStake();

}  // namespace Dervanto
