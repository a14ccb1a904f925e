#include "games/videopoker/variants/Classifications.h"
#include "platform/engine/Log.h"

namespace Dervanto::classify {
namespace {

using enum Card::Rank;
using enum PokerHandType;

// How many cards of one rank the hand has when every wild card joins its largest group.
int OfAKind(const HandCounters& hand) {
  return hand.wilds + (hand.four ? 4 : hand.three ? 3 : hand.two > 0 ? 2 : 1);
}

// What every wild-card game shares, down to two pair; HIGH_CARD for anything less. Five of a kind comes
// before the wild royal, whichever pays more: a lone card among four wild ones is never a royal.
PokerHandType TwoPairOrBetter(HandCounters& hand) {
  if (hand.straight && hand.flush) return NaturalStraightFlush(hand);
  const int ofAKind = OfAKind(hand);
  if (ofAKind >= 5) return FIVE_OF_A_KIND;

  const bool flush = hand.wilds + hand.numSuited == kHandSize;
  const bool straight = hand.isStraight();
  if (flush && straight) {
    return hand.highestStraightCard >= static_cast<int>(Ace) ? WILD_ROYAL_FLUSH : STRAIGHT_FLUSH;
  }
  if (ofAKind == 4) return QUADS;
  if ((hand.three && hand.two > 0) || (hand.wilds == 1 && hand.two == 2)) return FULL_HOUSE;
  if (flush) return FLUSH;
  if (straight) return STRAIGHT;
  if (ofAKind == 3) return TRIPS;
  return hand.two == 2 ? TWO_PAIR : HIGH_CARD;
}

// For a hand below two pair: a pair of this rank or higher, natural or made with the one wild card.
bool HasPairFrom(const HandCounters& hand, Card::Rank lowest) {
  return hand.Has(2 - hand.wilds, lowest, Ace);
}

// The games that pay extra for four Twos with an Ace.
PokerHandType DeucesWithAceKicker(HandCounters& hand) {
  const PokerHandType type = DeucesWild(hand);
  return type == FOUR_DEUCES && hand.InRank(Ace) == 1 ? FOUR_DEUCES_PLUS_ACE : type;
}

}  // namespace

PokerHandType DeucesWild(HandCounters& hand) {
  if (hand.deuces == 4) return FOUR_DEUCES;
  const PokerHandType type = TwoPairOrBetter(hand);
  if (type != HIGH_CARD) return type;
  return hand.wilds == 1 || HasPairFrom(hand, Jack) ? ONE_PAIR : HIGH_CARD;
}

PokerHandType BonusDeucesWild(HandCounters& hand) {
  const PokerHandType type = DeucesWithAceKicker(hand);
  if (type != FIVE_OF_A_KIND) return type;
  if (hand.InRank(Ace) > 0) return FIVE_ACES;
  return hand.Has(kHandSize - hand.wilds, Three, Five) ? FIVE_LOW : FIVE_HIGH;
}

PokerHandType SuperDeucesWild(HandCounters& hand) {
  const PokerHandType type = DeucesWithAceKicker(hand);
  return type == FIVE_OF_A_KIND && hand.four ? FIVE_OF_A_KIND_WITH_DEUCE : type;
}

PokerHandType JokerPoker(HandCounters& hand) {
  const PokerHandType type = TwoPairOrBetter(hand);
  return type == HIGH_CARD && HasPairFrom(hand, King) ? KINGS_OR_BETTER : type;
}

PokerHandType JokerPokerAcesOrBetter(HandCounters& hand) {
  const PokerHandType type = TwoPairOrBetter(hand);
  if (type != HIGH_CARD) return type;
  if (hand.InRank(Ace) < 2) engine::LogInfo("Wilds {}", hand.wilds);
  return HasPairFrom(hand, Ace) ? PAIR_OF_ACES : HIGH_CARD;
}

PokerHandType DeucesAndJoker(HandCounters& hand) {
  return hand.wilds == kHandSize ? FOUR_DEUCES_PLUS_JOKER : DeucesWild(hand);
}

}  // namespace Dervanto::classify
