#include "games/videopoker/rules/HandCounters.h"

#include <algorithm>
#include <bit>

namespace Dervanto {
namespace {

using enum Card::Rank;

constexpr unsigned Bit(Card::Rank rank) { return 1u << static_cast<int>(rank); }

constexpr unsigned kWheel = Bit(Ace) | Bit(Two) | Bit(Three) | Bit(Four) | Bit(Five);
// The joker's place, just below the Two, stands in for an Ace that is counted low.
constexpr unsigned kLowAce = Bit(Joker);

}  // namespace

void HandCounters::Count(std::span<const Card, kHandSize> hand, bool deucesWild, bool jokersWild) {
  *this = {};
  // How many ranks have reached each size: the groups fall out of this without a pass over the ranks.
  std::array<int, kHandSize + 1> atLeast{};
  for (const Card& card : hand) {
    const bool wildDeuce = deucesWild && card.rank == Two;
    if (wildDeuce || (jokersWild && card.rank == Joker)) {
      ++wilds;
      deuces += wildDeuce;
      continue;
    }
    ++atLeast[++numInRank.at(static_cast<int>(card.rank))];
    numSuited = std::max<int>(numSuited, ++numInSuit.at(static_cast<int>(card.suit)));
    ranks |= Bit(card.rank);
    blackjack |= (card.rank == Jack) & !card.IsRed();
  }
  four = atLeast[4] > atLeast[5];
  three = atLeast[3] > atLeast[4];
  two = atLeast[2] - atLeast[3];
  AnalyzeHand();
}

void HandCounters::AnalyzeHand() {
  flush = numSuited == kHandSize;
  if (ranks == 0) return;
  numConsec = std::countr_one(ranks >> std::countr_zero(ranks));
  straight = numConsec == kHandSize || ranks == kWheel;
}

bool HandCounters::isStraight() { return isWildStraightNew() || isLowWildStraight() || straight; }

bool HandCounters::isWildStraightNew() {
  if (!FillsGaps(ranks)) return false;
  highestStraightCard = std::countr_zero(ranks) + kHandSize - 1;
  return true;
}

bool HandCounters::isLowWildStraight() const {
  return (ranks & Bit(Ace)) && FillsGaps((ranks & ~Bit(Ace)) | kLowAce);
}

bool HandCounters::FillsGaps(unsigned rankSet) const {
  // Every card that is not natural is wild, so distinct ranks within a span of five always have enough.
  const bool distinct = two == 0 && !three && !four;
  return distinct && rankSet != 0 && (rankSet >> std::countr_zero(rankSet)) < (1u << kHandSize);
}

}  // namespace Dervanto
