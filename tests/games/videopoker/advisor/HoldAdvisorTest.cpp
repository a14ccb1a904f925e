/*
 * Compares the hold advisor with a brute-force count that deals every possible draw and has the
 * jacks-or-better game judge each hand. A hold is a bit mask in which bit i keeps the card at
 * index i, so 0b11110 throws away only the first card. All masks are compared for fixed and
 * shuffled hands, and then the choice of the best one and the refusal of impossible hands are
 * checked.
 */
#include "games/videopoker/advisor/HoldAdvisor.h"

#include <map>

#include "games/videopoker/cards/Pile.h"
#include "tests/games/videopoker/Hands.h"
#include "tests/games/videopoker/rules/RulesTest.h"

namespace VideoPoker {
namespace {

using namespace Dervanto;
using testing::Cards;

class HoldAdvisorTest : public testing::RulesTest {
 protected:
  // The slow way: every draw, one by one, through the table's own evaluator.
  double EnumeratedPay(const std::vector<Card>& dealt, int mask, int bet) {
    CardDeck deck = StandardDeck();
    FiveCards held;
    int heldCount = 0;
    for (int i = 0; i < kHandSize; ++i) {
      // Discarded cards leave the deck as well, since they can't be drawn again. That leaves 47
      // cards for each mask.
      deck.RemoveCard(dealt[i]);
      if (mask >> i & 1) held[heldCount++] = dealt[i];
    }
    std::array<double, kPokerHandTypeCount> seen{};
    double draws = 0;
    const auto count = [&](const FiveCards& hand) {
      // The verdict is left in winResult, so it has to be read before the next hand is judged.
      rules_.ReadHand(hand);
      ++seen[static_cast<int>(rules_.winResult)];
      ++draws;
    };
    // With three cards held this visits 47 * 46 / 2 = 1081 hands. With five held it visits just
    // the hand itself.
    testing::ForEachHand(deck.cards, count, held, heldCount);

    using enum PokerHandType;
    // Pay for each coin bet. Hands of other types pay nothing but still count as draws.
    const std::map<PokerHandType, int> perCoin = {
        {ONE_PAIR, 1}, {TWO_PAIR, 2},        {TRIPS, 3},
        {STRAIGHT, 4}, {FLUSH, 6},           {FULL_HOUSE, 9},
        {QUADS, 20},   {STRAIGHT_FLUSH, 40}, {ROYAL_FLUSH, bet == 5 ? 800 : 250}};
    double total = 0;
    for (const auto& [type, pays] : perCoin) total += seen[static_cast<int>(type)] * pays * bet;
    // The total is a sum of whole numbers, so only this division rounds. That lets the test ask
    // for exact equality with the advisor.
    return total / draws;
  }

 private:
  VideoPokerGame& rules_ = Load("JacksOrBetterVideoPoker");
};

TEST_F(HoldAdvisorTest, EveryHoldMatchesPlainEnumeration) {
  std::vector<std::vector<Card>> hands;
  for (const char* text : {"st sj sq sk sa", "ha h2 h3 h4 h5", "s9 h9 c9 d9 sk", "sj hj cj d4 s4",
                           "sq hq c7 d7 s2", "st ht sj sq sk", "c2 d5 h7 s9 cj"}) {
    hands.push_back(Cards(text));
  }
  for (int i = 0; i < 8; ++i) {
    CardDeck deck = StandardDeck();
    deck.Shuffle();
    hands.emplace_back(deck.cards.begin(), deck.cards.begin() + kHandSize);
  }
  for (std::size_t i = 0; i < hands.size(); ++i) {
    // Cycles through bets of 5, 4, 3, 2 and 1, so both rates for a royal flush are used.
    const int bet = 5 - i % 5;
    const HoldAdvice advice = AdviseHold(hands[i], bet);
    for (int mask = 0; mask < kHoldCount; ++mask) {
      ASSERT_EQ(advice.expectedPay[mask], EnumeratedPay(hands[i], mask, bet))
          << "hand " << i << ", hold " << mask;
    }
  }
}

TEST_F(HoldAdvisorTest, TheBestHoldIsTheLowestMaskOfTheHighestPay) {
  const HoldAdvice royal = AdviseHold(Cards("sa sk sq sj st"), 5);
  EXPECT_EQ(royal.bestmask, 31u);
  // 800 for each of five coins.
  EXPECT_EQ(royal.bestev, 4000);
  // A flush is worth breaking for one card to a royal.
  EXPECT_EQ(AdviseHold(Cards("s3 sk sq sj st"), 5).bestmask, 0b11110u);
  // The fifth card makes no difference to four of a kind.
  EXPECT_EQ(AdviseHold(Cards("s9 h9 c9 d9 sk"), 1).bestmask, 0b01111u);
  // With no bet every hold pays 0, so the tie goes to the lowest mask, which holds nothing.
  EXPECT_EQ(AdviseHold(Cards("sa sk sq sj st"), 0).bestmask, 0u);
}

TEST_F(HoldAdvisorTest, HandsThatNoPlainDeckDealsAreRefused) {
  // A joker, a card that appears twice, a hand of four and a hand of six.
  for (const char* text : {"jr sk sq sj st", "sk sk sq sj st", "sk sq sj st", "sa sk sq sj st s9"}) {
    EXPECT_THROW(AdviseHold(Cards(text), 5), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace VideoPoker
