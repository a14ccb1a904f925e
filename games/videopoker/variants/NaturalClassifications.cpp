/*
 * Turns the counts of a hand into a hand type for the games without wild cards. Each public
 * function hands Natural a list of four-of-a-kind rules and, where the game differs, the lowest
 * paying pair and the type to return for it. Natural tests the hand types from the strongest down
 * and walks the list only for four of a kind. Two functions then refine a result they get from
 * another one. Nothing is kept between calls, so the counters must be filled in beforehand.
 */
#include <span>

#include "games/videopoker/variants/Classifications.h"

namespace Dervanto::classify {
namespace {

using enum Card::Rank;
using enum PokerHandType;

// A range of ranks that includes both ends; a single rank is written with equal ends, as in
// {Eight, Eight}.
struct Ranks {
  Card::Rank low;
  Card::Rank high;
};

constexpr Ranks kAny{Two, Ace};
constexpr Ranks kLow{Two, Four};
constexpr Ranks kNumbers{Two, Ten};
constexpr Ranks kFaces{Jack, King};
constexpr Ranks kFacesOrAces{Jack, Ace};
constexpr Ranks kAces{Ace, Ace};

// One line of a four-of-a-kind split. The first line that fits the hand gives its type.
struct FourRule {
  PokerHandType type;
  Ranks four = kAny;
  // The rank of the fifth card, which is the only single card beside four of a kind.
  Ranks kicker = kAny;
  bool needsBlackJack = false;

  bool Fits(const HandCounters& hand) const {
    return hand.Has(4, four.low, four.high) && hand.Has(1, kicker.low, kicker.high) &&
           (hand.blackjack || !needsBlackJack);
  }
};

// clang-format off

constexpr FourRule kPlainFours[] = {{QUADS}};

// The bare {QUADS} line fits every four, so it has to stay last; placed first, it would hide
// FOUR_SEVENS.
constexpr FourRule kAcesAndEightsFours[] = {
    {FOUR_ACES_EIGHTS, kAces},
    {FOUR_ACES_EIGHTS, {Eight, Eight}},
    {FOUR_SEVENS,      {Seven, Seven}},
    {QUADS}};

// Has no catch-all line, so the three ranges must cover all ranks between them. A four that fitted
// no line would drop through to the weaker tests in Natural.
constexpr FourRule kAcesAndFacesFours[] = {
    {FOUR_ACES,    kAces},
    {FOUR_FACES,   kFaces},
    {FOUR_NUMBERS, kNumbers}};

constexpr FourRule kDoubleDoubleAcesAndFacesFours[] = {
    {FOUR_ACES_FACE,      kAces,  kFaces},
    {FOUR_ACES,           kAces},
    {FOUR_FACES_FACE_ACE, kFaces, kFacesOrAces},
    {FOUR_FACES,          kFaces},
    {FOUR_NUMBERS,        kNumbers}};

// Four Kings with a Queen give plain FOUR_FACES here, as only an Ace raises them.
constexpr FourRule kDoubleJackpotFours[] = {
    {FOUR_ACES_FACE, kAces,  kFaces},
    {FOUR_ACES,      kAces},
    {FOUR_FACES_ACE, kFaces, kAces},
    {FOUR_FACES,     kFaces},
    {FOUR_NUMBERS,   kNumbers}};

// Four Jacks always hold the black ones, which earns them nothing more.
constexpr FourRule kBlackJackFours[] = {
    {.type = FOUR_ACES_BLACK_JACK, .four = kAces, .needsBlackJack = true},
    {.type = FOUR_ACES_JACKS,      .four = kAces},
    {.type = FOUR_ACES_JACKS,      .four = {Jack, Jack}},
    {.type = FOUR_LOW_BLACK_JACK,  .four = kLow,  .needsBlackJack = true},
    {.type = FOUR_LOW,             .four = kLow},
    {.type = FOUR_HIGH_BLACK_JACK,                .needsBlackJack = true},
    {.type = FOUR_HIGH}};

constexpr FourRule kBonusFours[] = {
    {FOUR_ACES, kAces},
    {FOUR_LOW,  kLow},
    {FOUR_HIGH}};

constexpr FourRule kSuperDoubleBonusFours[] = {
    {FOUR_ACES,  kAces},
    {FOUR_FACES, kFaces},
    {FOUR_LOW,   kLow},
    {FOUR_MID}};

// Low fours need two lines because Two to Four and Ace do not form one range: four Threes with an
// Ace miss the first and fit the second.
constexpr FourRule kDoubleDoubleBonusFours[] = {
    {FOUR_ACES_LOW_CARD,  kAces, kLow},
    {FOUR_ACES_HIGH_CARD, kAces},
    {FOUR_LOW_LOW_CARD,   kLow,  kLow},
    {FOUR_LOW_LOW_CARD,   kLow,  kAces},
    {FOUR_LOW_HIGH_CARD,  kLow},
    {FOUR_HIGH}};

// FOUR_HIGH also takes four face cards whose fifth card is Ten or lower, such as four Kings with a
// Seven.
constexpr FourRule kSuperDoubleDoubleBonusFours[] = {
    {FOUR_ACES_LOW_CARD,  kAces,  kLow},
    {FOUR_ACES_FACE,      kAces,  kFaces},
    {FOUR_ACES,           kAces},
    {FOUR_FACES_FACE_ACE, kFaces, kFacesOrAces},
    {FOUR_LOW_LOW_CARD,   kLow,   kLow},
    {FOUR_LOW_LOW_CARD,   kLow,   kAces},
    {FOUR_LOW,            kLow},
    {FOUR_HIGH}};

// clang-format on

PokerHandType Natural(const HandCounters& hand, std::span<const FourRule> fours, Card::Rank lowestPair = Jack,
                      PokerHandType pairType = ONE_PAIR) {
  // Must come before the separate flush and straight tests, or a straight flush would be returned
  // as FLUSH.
  if (hand.straight && hand.flush) return NaturalStraightFlush(hand);
  if (hand.four) {
    for (const FourRule& rule : fours) {
      if (rule.Fits(hand)) return rule.type;
    }
  }
  // Tested before TRIPS, which would otherwise claim every full house.
  if (hand.three && hand.two > 0) return FULL_HOUSE;
  if (hand.flush) return FLUSH;
  if (hand.straight) return STRAIGHT;
  if (hand.three) return TRIPS;
  if (hand.two == 2) return TWO_PAIR;
  return hand.Has(2, lowestPair, Ace) ? pairType : HIGH_CARD;
}

}  // namespace

// The reference is not const because VariantRules::classify has that signature.
PokerHandType JacksOrBetter(HandCounters& hand) { return Natural(hand, kPlainFours); }

PokerHandType TensOrBetter(HandCounters& hand) { return Natural(hand, kPlainFours, Ten); }

PokerHandType TwoWaysRoyal(HandCounters& hand) {
  const PokerHandType type = JacksOrBetter(hand);
  // Two and Six together pin the run to 2-3-4-5-6: a run from Ace to Five has no Six, and one from
  // Three to Seven has no Two.
  return type == STRAIGHT_FLUSH && hand.InRank(Two) == 1 && hand.InRank(Six) == 1 ? ROYAL_FLUSH_LOW : type;
}

PokerHandType AcesAndEights(HandCounters& hand) { return Natural(hand, kAcesAndEightsFours); }

PokerHandType AcesAndFaces(HandCounters& hand) { return Natural(hand, kAcesAndFacesFours); }

PokerHandType DoubleDoubleAcesAndFaces(HandCounters& hand) {
  return Natural(hand, kDoubleDoubleAcesAndFacesFours);
}

PokerHandType DoubleJackpot(HandCounters& hand) { return Natural(hand, kDoubleJackpotFours); }

PokerHandType BlackJackBonus(HandCounters& hand) {
  return Natural(hand, kBlackJackFours, Jack, JACKS_OR_BETTER);
}

PokerHandType Bonus(HandCounters& hand) { return Natural(hand, kBonusFours, Jack, JACKS_OR_BETTER); }

PokerHandType RoyalAcesBonus(HandCounters& hand) { return Natural(hand, kBonusFours, Ace, PAIR_OF_ACES); }

// Differs from Bonus only in returning ONE_PAIR instead of JACKS_OR_BETTER, so a table must name
// the type its own classifier returns.
PokerHandType DoubleBonus(HandCounters& hand) { return Natural(hand, kBonusFours); }

PokerHandType TripleBonus(HandCounters& hand) { return Natural(hand, kBonusFours, King); }

PokerHandType SuperDoubleBonus(HandCounters& hand) { return Natural(hand, kSuperDoubleBonusFours); }

PokerHandType DoubleDoubleBonus(HandCounters& hand) { return Natural(hand, kDoubleDoubleBonusFours); }

PokerHandType DoubleDoubleBonusPlus(HandCounters& hand) {
  const PokerHandType type = DoubleDoubleBonus(hand);
  // FOUR_HIGH rules out four Aces, so a single Ace here is the fifth card.
  return type == FOUR_HIGH && hand.InRank(Ace) == 1 ? FOUR_HIGH_ACE : type;
}

PokerHandType SuperDoubleDoubleBonus(HandCounters& hand) {
  return Natural(hand, kSuperDoubleDoubleBonusFours);
}

}  // namespace Dervanto::classify
