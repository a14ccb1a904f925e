// Every hand that can be dealt, read by the real rules and counted.
#include <map>
#include <set>

#include "games/videopoker/cards/Pile.h"
#include "tests/games/videopoker/Hands.h"
#include "tests/games/videopoker/rules/RulesTest.h"

namespace Dervanto {

namespace {

using enum PokerHandType;
using Counts = std::map<PokerHandType, int>;

class EveryHandTest : public testing::RulesTest {
 protected:
  // One variant logs most of the hands that it reads: too many lines to keep.
  EveryHandTest() {
    game.reset();
    Host settings = host.AsHost();
    settings.log = [](LogLevel, std::string_view) {};
    game.emplace(settings);
  }

  static Counts CountHands(VideoPokerGame& rules) {
    CardDeck deck = StandardDeck();
    AddWildCards(deck, rules.jokersWild, rules.deucesWild);
    std::array<int, kPokerHandTypeCount> seen{};
    testing::ForEachHand(deck.cards, [&](const FiveCards& hand) {
      rules.ReadHand(hand);
      ++seen[static_cast<int>(rules.winResult)];
    });
    Counts counts;
    for (int type = 0; type < kPokerHandTypeCount; ++type) {
      if (seen[type] > 0) counts[PokerHandType{type}] = seen[type];
    }
    return counts;
  }
};

TEST_F(EveryHandTest, TheCountsMatchTheReferenceFigures) {
  const char* const variants[] = {"JacksOrBetterVideoPoker", "JokersWild", "DoubleJokersWild", "DeucesWild"};
  const int allHands[] = {2'598'960, 2'869'685, 3'162'510, 2'598'960};
  // clang-format off
  const std::pair<PokerHandType, std::array<int, 4>> figures[] = {
      {ROYAL_FLUSH,      {     4,       4,       4,       4}},
      {FOUR_DEUCES,      {     0,       0,       0,      48}},
      {WILD_ROYAL_FLUSH, {     0,      20,      80,     480}},
      {FIVE_OF_A_KIND,   {     0,      13,      78,     624}},
      {STRAIGHT_FLUSH,   {    36,     180,     540,   2'068}},
      {QUADS,            {   624,   3'120,   9'360,  31'552}},
      {FULL_HOUSE,       { 3'744,   6'552,   9'360,  12'672}},
      {FLUSH,            { 5'108,   7'804,  11'388,  14'472}},
      {STRAIGHT,         {10'200,  20'532,  34'704,  62'232}},
      {TRIPS,            {54'912, 137'280, 232'968, 355'080}},
      // No wild card ever makes two pair: it makes three of a kind instead.
      {TWO_PAIR,         {123'552, 123'552, 123'552,      0}},
      {ONE_PAIR,         {337'920,       0,       0,      0}},
  };
  // clang-format on
  for (int column = 0; column < 4; ++column) {
    SCOPED_TRACE(variants[column]);
    Counts counts = CountHands(Load(variants[column]));
    int total = 0;
    for (const auto& [type, count] : counts) total += count;
    EXPECT_EQ(total, allHands[column]);
    for (const auto& [type, expected] : figures)
      EXPECT_EQ(counts[type], expected[column]) << HandTypeName(type);
  }
}

// A classification paired with the wrong pay table leaves a row that nobody can win, or a good hand unpaid.
TEST_F(EveryHandTest, InEveryVariantEachRowCanBeWonAndNoGoodHandLoses) {
  constexpr int kPairsOfOneRank = 84'480;
  constexpr int kNoPair = 1'302'540;
  std::set<std::string> titles;
  for (const VariantInfo& variant : AllVariants()) {
    SCOPED_TRACE(variant.className);
    VideoPokerGame& rules = Load(variant.templateName);
    titles.insert(rules.gameName);
    Counts counts = CountHands(rules);
    for (const auto& [type, item] : rules.paytable) {
      // The enumeration has the royal in one order only.
      if (type == ROYAL_FLUSH && rules.sequentialRoyal) continue;
      EXPECT_GT(counts[type], 0) << item.name;
    }
    if (rules.deucesWild || rules.jokersWild > 0) continue;
    const int payingPairs = counts[ONE_PAIR] + counts[JACKS_OR_BETTER] + counts[PAIR_OF_ACES];
    EXPECT_EQ(counts[HIGH_CARD] + payingPairs, kNoPair + 13 * kPairsOfOneRank);
  }
  EXPECT_EQ(titles.size(), 40u) << "Variants with one title would share a jackpot";
}

}  // namespace
}  // namespace Dervanto
