// A hand of five cards boiled down to the counts that every variant's classification reads.
// Apart from `wilds` and `deuces`, they cover the natural cards only.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "games/videopoker/cards/Card.h"

namespace Dervanto {

class HandCounters {
 public:
  // Replaces every counter. The two settings alone decide which cards are wild.
  void Count(std::span<const Card, kHandSize> hand, bool deucesWild, bool jokersWild);

  // Whether the natural cards make a straight, with the wild cards filling the gaps. A fill that counts the
  // Ace high sets `highestStraightCard`.
  bool isStraight();

  int InRank(Card::Rank rank) const { return numInRank[static_cast<int>(rank)]; }
  // Whether some rank from `low` to `high` has exactly `count` cards.
  bool Has(int count, Card::Rank low, Card::Rank high) const {
    for (int rank = static_cast<int>(low); rank <= static_cast<int>(high); ++rank) {
      if (numInRank[rank] == count) return true;
    }
    return false;
  }

  bool straight = false;  // Five consecutive ranks, or Ace to Five.
  bool flush = false;
  bool four = false;   // Some rank has exactly four cards.
  bool three = false;  // Some rank has exactly three.
  int two = 0;         // How many ranks have exactly two.
  int wilds = 0;
  int deuces = 0;          // How many of the wild cards are Twos.
  bool blackjack = false;  // The hand holds the Jack of Spades or of Clubs.
  int numConsec = 0;       // The length of the run that starts at the lowest rank.
  int numSuited = 1;       // The most cards of one suit, and at least 1.
  // The top rank of the filled straight; above the Ace when spare wild cards run past it.
  int highestStraightCard = 0;
  // Indexed by the values of Card::Rank and Card::Suit.
  std::array<std::uint8_t, 14> numInRank{};
  std::array<std::uint8_t, 6> numInSuit{};
  // The ranks that the hand holds, as a set: bit r stands for the rank of value r.
  unsigned ranks = 0;

 private:
  void AnalyzeHand();
  bool isWildStraightNew();
  bool isLowWildStraight() const;
  // Whether the wild cards can join these ranks, one for each natural card, into one run.
  bool FillsGaps(unsigned rankSet) const;
};

}  // namespace Dervanto
