// The ways of naming a counted hand. Several variants share one; a type that a variant's pay table lacks
// wins nothing there.
#pragma once

#include "games/videopoker/rules/HandCounters.h"
#include "games/videopoker/rules/PokerHandType.h"

namespace Dervanto::classify {

// The straight flush of five natural cards. Ace to Five is no royal.
inline PokerHandType NaturalStraightFlush(const HandCounters& hand) {
  const bool royal = hand.InRank(Card::Rank::Ace) == 1 && hand.InRank(Card::Rank::King) == 1;
  return royal ? PokerHandType::ROYAL_FLUSH : PokerHandType::STRAIGHT_FLUSH;
}

// Without wild cards. These differ in the lowest pair that pays and in how they split four of a kind.
PokerHandType JacksOrBetter(HandCounters& hand);
PokerHandType TensOrBetter(HandCounters& hand);
PokerHandType TwoWaysRoyal(HandCounters& hand);
PokerHandType AcesAndEights(HandCounters& hand);
PokerHandType AcesAndFaces(HandCounters& hand);
PokerHandType DoubleDoubleAcesAndFaces(HandCounters& hand);
PokerHandType DoubleJackpot(HandCounters& hand);
PokerHandType BlackJackBonus(HandCounters& hand);
PokerHandType Bonus(HandCounters& hand);
PokerHandType RoyalAcesBonus(HandCounters& hand);
PokerHandType DoubleBonus(HandCounters& hand);
PokerHandType TripleBonus(HandCounters& hand);
PokerHandType SuperDoubleBonus(HandCounters& hand);
PokerHandType DoubleDoubleBonus(HandCounters& hand);
PokerHandType DoubleDoubleBonusPlus(HandCounters& hand);
PokerHandType SuperDoubleDoubleBonus(HandCounters& hand);

// With wild cards. These differ in their top hands and in the lowest pair.
PokerHandType DeucesWild(HandCounters& hand);
PokerHandType BonusDeucesWild(HandCounters& hand);
PokerHandType SuperDeucesWild(HandCounters& hand);
PokerHandType JokerPoker(HandCounters& hand);
PokerHandType JokerPokerAcesOrBetter(HandCounters& hand);
PokerHandType DeucesAndJoker(HandCounters& hand);

}  // namespace Dervanto::classify
