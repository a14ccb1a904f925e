// A keno round whose stake has been taken and that has not yet been paid, kept in the store so that a quit or
// a kill can't lose it: the next start opens its mode, shows the draw and pays it. All twenty balls are drawn
// before the round is stored, so the round that is finished is the one that was charged, at the same bet.
//
// The stake's flush keeps the record and the pay's flush forgets it, or replaces it with the bonus's next
// free round, so no round costs an extra flush and none is paid twice. No ball falls before the record is
// stored.
//
// Stored as JSON under "keno_waiting_round":
//   {"mode":"kenoBonus","coins_per_credit":100,"cards":[{"picks":[3,14,25],"bet":2}],
//    "draw":[20 numbers],"free":{"left":9,"total":0}}
// "free" is there only for a bonus's free round: the free rounds that will be left once it starts, and the
// bonus total so far. A record that can't be right is logged and dropped without paying.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/StoredRecord.h"
#include "games/keno/rules/KenoRules.h"

namespace Dervanto {

struct KenoWaitingCard {
  KenoNumberSet picks;
  int bet = 0;  // The card's bet multiple; a card without picks is not bet, whatever it says.
};

struct KenoFreeRounds {
  int left = 0;
  int total = 0;  // In credits.
};

struct KenoWaitingRound {
  std::string mode;
  std::vector<KenoWaitingCard> cards;
  std::vector<int> draw;  // In the order of the balls.
  std::int64_t coinsPerCredit = 0;
  std::optional<KenoFreeRounds> freeRound;
};

// What a record must agree with. Each mode registers once, before the first frame.
struct KenoWaitingRoundMode {
  std::string name;
  int cards = 1;
  bool bonusRounds = false;
};
void RegisterKenoWaitingRoundMode(KenoWaitingRoundMode mode);

extern const StoredRecord<KenoWaitingRound> kKenoWaitingRound;

}  // namespace Dervanto
