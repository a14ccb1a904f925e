// The hands on which the variants part ways.
#include "tests/games/videopoker/Hands.h"
#include "tests/games/videopoker/rules/RulesTest.h"

namespace Dervanto {
namespace {

using enum PokerHandType;
using testing::Cards;
using VariantsTest = testing::RulesTest;

// One hand read by one variant, with the result expected of it. Many rows come in pairs that
// differ in a single card or only in the variant, so that each pair pins one boundary. Four aces
// in DoubleDoubleBonusPoker, for example, pay 400 with a four beside them but 160 with a five.
// When a rule changes, both sides of its boundary need a row.
struct Case {
  // The template's name, which Load looks up under "VideoPoker/". It is not the title that the
  // game shows: JacksOrBetterVideoPoker, for one, is titled "Jacks or Better".
  const char* variant;
  // Five cards, each written as a suit letter and then a rank, with t for a ten and jr for a
  // joker. The order matters where a variant pays for a royal in sequence: in AcesAndEights "st sj
  // sq sk sa" pays 800, while the same cards from the ace down are a plain royal flush at 250.
  const char* hand;
  // The same cards can have another type in another variant: a pair of tens is ONE_PAIR in
  // TensOrBetter and HIGH_CARD in JacksOrBetterVideoPoker. With wild cards it is the better
  // reading that counts: in DeucesWild three deuces with the nine and king of spades would also
  // make four kings, but the row expects the straight flush.
  PokerHandType type;
  // The expected winAmount, which is 0 for a hand that loses. It belongs to the variant as much as
  // to the type: FOUR_HIGH pays 24 in BonusDrawPoker, 25 in BlackJackBonus and 120 in
  // WhiteHotAces.
  int pays;
};

// clang-format off
constexpr Case kCases[] = {
    {"JacksOrBetterVideoPoker",     "sj hj c2 d5 s9", ONE_PAIR,                  1},
    {"JacksOrBetterVideoPoker",     "st ht c2 d5 sa", HIGH_CARD,                 0},
    {"JacksOrBetterVideoPoker",     "sk ha c2 d3 s4", HIGH_CARD,                 0},
    {"JacksOrBetterVideoPoker",     "sa s2 s3 s4 s5", STRAIGHT_FLUSH,           50},
    {"JacksOrBetterVideoPoker",     "st sj sq sk sa", ROYAL_FLUSH,             250},
    {"TensOrBetter",                "st ht c2 d5 sa", ONE_PAIR,                  1},
    {"TensOrBetter",                "s9 h9 c2 d5 sa", HIGH_CARD,                 0},
    {"TwoWaysRoyal",                "h2 h3 h4 h5 h6", ROYAL_FLUSH_LOW,         250},
    {"TwoWaysRoyal",                "h3 h4 h5 h6 h7", STRAIGHT_FLUSH,           50},
    {"TwoWaysRoyal",                "h2 h3 h4 h5 ha", STRAIGHT_FLUSH,           50},
    {"AcesAndEights",               "st sj sq sk sa", SEQUENTIAL_ROYAL_FLUSH,  800},
    {"AcesAndEights",               "sa sk sq sj st", ROYAL_FLUSH,             250},
    {"AcesAndEights",               "s8 h8 c8 d8 s7", FOUR_ACES_EIGHTS,         25},
    {"AcesAndEights",               "s7 h7 c7 d7 sa", FOUR_SEVENS,              50},
    {"AcesAndFaces",                "st ht ct dt sa", FOUR_NUMBERS,             25},
    {"AcesAndFaces",                "sj hj cj dj sa", FOUR_FACES,               40},
    {"DoubleDoubleAcesAndFaces",    "sa ha ca da sq", FOUR_ACES_FACE,          400},
    {"DoubleDoubleAcesAndFaces",    "sk hk ck dk sj", FOUR_FACES_FACE_ACE,     160},
    {"DoubleDoubleAcesAndFaces",    "sk hk ck dk st", FOUR_FACES,               80},
    {"DoubleJackpotPoker",          "sq hq cq dq sa", FOUR_FACES_ACE,           80},
    {"DoubleJackpotPoker",          "sq hq cq dq sk", FOUR_FACES,               40},
    {"BlackJackBonus",              "sa ha ca da cj", FOUR_ACES_BLACK_JACK,    800},
    {"BlackJackBonus",              "sa ha ca da hj", FOUR_ACES_JACKS,         160},
    {"BlackJackBonus",              "sj hj cj dj s2", FOUR_ACES_JACKS,         160},
    {"BlackJackBonus",              "s3 h3 c3 d3 sj", FOUR_LOW_BLACK_JACK,     400},
    {"BlackJackBonus",              "sk hk ck dk sq", FOUR_HIGH,                25},

    {"BonusPoker",                  "s4 h4 c4 d4 sa", FOUR_LOW,                 40},
    {"BonusDrawPoker",              "s5 h5 c5 d5 s2", FOUR_HIGH,                24},
    {"WhiteHotAces",                "s9 h9 c9 d9 s2", FOUR_HIGH,               120},
    {"RoyalAcesBonusPoker",         "sk hk c2 d5 sa", HIGH_CARD,                 0},
    {"TripleBonusPoker",            "sk hk c2 d5 sa", ONE_PAIR,                  1},
    {"TripleBonusPoker",            "sq hq c2 d5 sa", HIGH_CARD,                 0},
    {"SuperDoubleBonusPoker",       "st ht ct dt sa", FOUR_MID,                 50},
    {"SuperDoubleBonusPoker",       "sj hj cj dj sa", FOUR_FACES,              120},

    {"DoubleDoubleBonusPoker",      "sa ha ca da s4", FOUR_ACES_LOW_CARD,      400},
    {"DoubleDoubleBonusPoker",      "sa ha ca da s5", FOUR_ACES_HIGH_CARD,     160},
    {"DoubleDoubleBonusPoker",      "s2 h2 c2 d2 sa", FOUR_LOW_LOW_CARD,       160},
    {"DoubleDoubleBonusPoker",      "s2 h2 c2 d2 sk", FOUR_LOW_HIGH_CARD,       80},
    {"DoubleDoubleBonusPoker",      "s5 h5 c5 d5 sa", FOUR_HIGH,                50},
    {"DoubleDoubleBonusPokerPlus",  "s5 h5 c5 d5 sa", FOUR_HIGH_ACE,            80},
    {"SuperDoubleDoubleBonusPoker", "sa ha ca da sj", FOUR_ACES_FACE,          320},
    {"SuperDoubleDoubleBonusPoker", "sa ha ca da st", FOUR_ACES,                80},
    {"SuperDoubleDoubleBonusPoker", "sq hq cq dq sa", FOUR_FACES_FACE_ACE,     160},
    {"SuperDoubleDoubleBonusPoker", "sq hq cq dq s9", FOUR_HIGH,                50},
    {"SuperDoubleDoubleBonusPoker", "s3 h3 c3 d3 s4", FOUR_LOW_LOW_CARD,       160},

    {"DeucesWild",                  "s2 h2 c2 d2 sa", FOUR_DEUCES,             200},
    {"DeucesWild",                  "c2 d2 sq sk sa", WILD_ROYAL_FLUSH,         25},
    {"DeucesWild",                  "c2 sa s3 s4 s5", STRAIGHT_FLUSH,            9},
    {"DeucesWild",                  "c2 d2 h2 s9 sk", STRAIGHT_FLUSH,            9},
    {"BonusDeucesWild",             "s2 h2 c2 d2 sa", FOUR_DEUCES_PLUS_ACE,    400},
    {"BonusDeucesWild",             "s2 h2 s5 h5 c5", FIVE_LOW,                 40},
    {"BonusDeucesWild",             "s2 h2 c2 h6 c6", FIVE_HIGH,                20},
    {"BonusDeucesWild",             "s2 da sa ha ca", FIVE_ACES,                80},
    {"SuperDeucesWild",             "s2 d7 s7 h7 c7", FIVE_OF_A_KIND_WITH_DEUCE, 160},
    {"SuperDeucesWild",             "s2 d2 s7 h7 c7", FIVE_OF_A_KIND,           16},

    {"JokersWild",                  "jr sk h9 c4 d2", KINGS_OR_BETTER,           1},
    {"JokersWild",                  "jr sq h9 c4 d2", HIGH_CARD,                 0},
    {"JokersWild",                  "hq sq ha c4 d2", HIGH_CARD,                 0},
    {"DoubleJokersWild",            "jr sk h9 c4 d2", HIGH_CARD,                 0},
    {"JokersWildAcesOrBetter",      "jr sa h9 c4 d2", PAIR_OF_ACES,              1},
    {"JokersWildAcesOrBetter",      "hk sk ha c4 d2", HIGH_CARD,                 0},
    {"DeucesAndJokerPoker",         "s2 h2 c2 d2 jr", FOUR_DEUCES_PLUS_JOKER, 2000},
    {"DeucesAndJokerPoker",         "s2 h2 c2 d2 sa", FOUR_DEUCES,              25},
    {"DeucesAndJokerPoker",         "s2 h2 c2 jr sa", FIVE_OF_A_KIND,            9},
};
// clang-format on

TEST_F(VariantsTest, EachNamesAndPaysItsOwnHands) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(std::string(test.variant) + ": " + test.hand);
    // Each row gets a newly instantiated game, so no result of the row before can make this one
    // pass.
    VideoPokerGame& rules = Load(test.variant);
    rules.ReadHand(Cards(test.hand));
    // The names are compared instead of the enumerators so that a failure prints the two hands in
    // words.
    EXPECT_EQ(HandTypeName(rules.winResult), HandTypeName(test.type));
    EXPECT_EQ(rules.winAmount, test.pays);
  }
}

// One game object reads hand after hand, so ReadHand has to set every part of its result each
// time, also when nothing is won. The test reads a winner first to fill each field with something
// that would be noticed if it stayed.
TEST_F(VariantsTest, ALosingHandReplacesTheWholeResultOfAWinningOne) {
  VideoPokerGame& rules = Load("DeucesWild");
  // The two deuces stand in for the ten and jack of spades, which completes the royal.
  rules.ReadHand(Cards("c2 d2 sq sk sa"));
  EXPECT_TRUE(rules.winningHand);
  EXPECT_EQ(rules.winString, "WILD ROYAL FLUSH");
  EXPECT_EQ(rules.winColor, VideoPokerGame::yellow);

  rules.ReadHand(Cards("sa ha sk hk c9"));  // Two pair has no row here.
  // Each of these four fields held the wild royal's value a moment ago. A loser goes back to
  // HIGH_CARD, the invitation to play five credits and blue in place of yellow.
  EXPECT_FALSE(rules.winningHand);
  EXPECT_EQ(rules.winResult, HIGH_CARD);
  EXPECT_EQ(rules.winString, "Play 5 Credits");
  EXPECT_EQ(rules.winColor, (Color{0, 0, 1, 1}));

  // A hand of four cards is refused with an exception and is not read as a loser.
  EXPECT_THROW(rules.ReadHand(Cards("sa ha sk hk")), std::invalid_argument);
}

// HighestFirst goes by what a row pays and not by the usual rank of the hands, which is why four
// of a kind comes before the straight flush in this variant.
TEST_F(VariantsTest, RowsAreShownHighestFirstAndOfEqualPaysTheLaterFirst) {
  std::vector<PokerHandType> order;
  // Load returns a reference to a game that the engine's object tree holds, so the pay table
  // outlives the loop. Only the types are collected, so the pays themselves are not checked here.
  for (const auto& [type, item] : Load("BonusPokerDeluxe").paytable.HighestFirst()) order.push_back(type);
  // Comparing whole vectors also fixes the number of rows: a missing, additional or repeated row
  // fails as surely as a misplaced one. HIGH_CARD is absent because a losing hand has no row.
  EXPECT_EQ(order, (std::vector{ROYAL_FLUSH, QUADS, STRAIGHT_FLUSH, FULL_HOUSE, FLUSH, STRAIGHT, TRIPS,
                                TWO_PAIR, ONE_PAIR}));
}

}  // namespace
}  // namespace Dervanto
