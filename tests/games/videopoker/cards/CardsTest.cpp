/*
 * Checks how cards are written and read, how a pile hands out and takes back its cards, where wild
 * cards go, and whether shuffling is fair. Piles are compared as text, which makes their order
 * part of each check. The shuffle tests count many results and allow for chance, one by card and
 * position, the other by complete order.
 */
#include <map>

#include "games/videopoker/cards/Pile.h"
#include "tests/games/videopoker/Hands.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {
namespace {

using testing::Cards;
using CardsTest = testing::EngineTest;

std::string Text(const std::vector<Card>& cards) {
  std::string text;
  for (const Card& card : cards) text += (text.empty() ? "" : " ") + card.CardString();
  return text;
}

TEST_F(CardsTest, CardsAreWrittenAndReadAsTwoLetters) {
  EXPECT_EQ(Card(Card::Suit::Heart, Card::Rank::Ten).CardString(), "ht");
  EXPECT_EQ(Card(Card::Suit::Joker2, Card::Rank::Joker).CardString(), "jr");
  EXPECT_EQ(Card(0, 14).CardString(), "cj");
  for (const Card& card : StandardDeck().cards) EXPECT_EQ(Card::Parse(card.CardString()), card);
  // The suit comes first and ten is the letter t, so "as" and "s10" are refused. The joker's two
  // letters are valid only together.
  for (const char* text : {"", "s", "sr", "ja", "s1", "as", "s10"}) EXPECT_FALSE(Card::Parse(text)) << text;

  std::vector<int> values;
  for (const Card& card : Cards("sa c2 d9 ht sk jr")) values.push_back(card.GetValue());
  // An ace counts 1, a king 10 like the ten, and a joker 1.
  EXPECT_EQ(values, (std::vector{1, 2, 9, 10, 10, 1}));
}

TEST_F(CardsTest, APileDealsFromItsEnd) {
  Pile pile;
  pile.AddCards(Cards("c2 c3 c4 c5 c6 c7"));
  pile.FlipDeck();
  const Card dealt = pile.GetCard().value();
  EXPECT_EQ(dealt.CardString(), "c7");
  EXPECT_TRUE(dealt.IsVisible());
  // Takes the card from the front instead of only looking at it, which is why c2 is missing from
  // the last comparison below.
  EXPECT_EQ(pile.GetTopCard()->CardString(), "c2");

  // With true the card goes back face down, although it was visible when dealt.
  pile.AddCard(dealt, true);
  EXPECT_FALSE(pile.LastCard()->IsVisible());
  pile.RemoveCard(Cards("c4")[0]);
  // A card that isn't in the pile removes nothing. One that is goes along with all the cards after
  // it.
  EXPECT_EQ(Text(pile.RemoveToEnd(Cards("sa")[0])), "");
  EXPECT_EQ(Text(pile.RemoveToEnd(Cards("c6")[0])), "c6 c7");
  EXPECT_EQ(Text(pile.cards), "c3 c5");

  pile.Clear();
  pile.Shuffle();
  EXPECT_FALSE(pile.GetCard() || pile.GetTopCard());
  pile.AddCard(std::nullopt, true);
  EXPECT_EQ(pile.Count(), 0);
  EXPECT_TRUE(log.Saw("card attempted to add to deck is null!"));
}

TEST_F(CardsTest, WildCardsJoinTheEndOfTheDeck) {
  CardDeck deck = StandardDeck();
  EXPECT_EQ(Text({*deck.FirstCard(), *deck.LastCard()}), "c2 sa");

  AddWildCards(deck, 2, true);
  // The two jokers are new, while the deuces are moved and not copied: 52 + 2 = 54.
  EXPECT_EQ(deck.Count(), 54);
  std::erase_if(deck.cards, [](const Card& card) { return !card.IsWild(); });
  EXPECT_EQ(Text(deck.cards), "jr jr d2 h2 c2 s2");
  EXPECT_FALSE(deck.cards[0].IsSameCard(deck.cards[1]));
}

TEST_F(CardsTest, AShuffleSendsEveryCardToEveryPositionAlike) {
  constexpr int kCards = 52;
  constexpr int kExpected = 1000;
  std::vector<std::array<int, kCards>> landed(kCards);
  for (int round = 0; round < kCards * kExpected; ++round) {
    CardDeck deck = StandardDeck();
    deck.Shuffle();
    for (int position = 0; position < kCards; ++position) {
      const Card& card = deck.cards[position];
      // Gives each card a row from 0 to 51. The ace of the first suit is row 0 and its king row
      // 12.
      ++landed[static_cast<int>(card.suit) * 13 + static_cast<int>(card.rank) - 1][position];
    }
  }
  double chiSquare = 0;
  for (const auto& positions : landed) {
    for (int count : positions) {
      ASSERT_NEAR(count, kExpected, 160);  // Five standard deviations.
      chiSquare += (count - kExpected) * (count - kExpected) / double{kExpected};
    }
  }
  // Each of the 52 * 52 cells adds 51/52 on average, which makes 52 * 51 = 2652.
  EXPECT_NEAR(chiSquare, kCards * (kCards - 1), 300);  // Four standard deviations.
}

// A mere cut of the deck would pass the test by position.
TEST_F(CardsTest, AShuffleGivesEveryOrderAlike) {
  std::map<std::vector<int>, int> orders;
  for (int round = 0; round < 24 * 1000; ++round) {
    std::vector items{0, 1, 2, 3};
    ShuffleItems(items);
    ++orders[items];
  }
  // Four items have 24 orders. A cut could give only 4 of them, even though it puts each item in
  // each place equally often.
  EXPECT_EQ(orders.size(), 24u);
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 130);
}

}  // namespace
}  // namespace Dervanto
