// A round that was charged and dealt survives a quit or a kill, and is drawn and paid once at its own table.
#include "games/videopoker/table/WaitingRound.h"
#include "tests/games/videopoker/table/TableTest.h"

namespace Dervanto {
namespace {

constexpr char kKey[] = "video_poker_waiting_round";
constexpr char kTwoPair[] = "sj hj c5 d5 h9";  // Pays 2 a coin.
constexpr std::int64_t kBet = 25;
constexpr int kCoins = 3;

enum class Leaving { Quit, Kill, PauseThenKill };

class WaitingRoundTest : public TableTest {
 protected:
  // Only what some flush wrote survives.
  void Kill() {
    const PreferenceMap saved = host.preferences.stored;
    Quit();
    host.preferences.stored = saved;
  }
  void Leave(Leaving how) {
    if (how == Leaving::PauseThenKill) {
      Pause();
      Resume();
    }
    how == Leaving::Quit ? Quit() : Kill();
  }
  static std::array<bool, kHandSize> Holds() {
    std::array<bool, kHandSize> held{};
    for (int slot = 0; slot < kHandSize; ++slot) held[slot] = table().tableCards[slot]->hold;
    return held;
  }
  void HoldTheRest() {
    for (int slot = 0; slot < kHandSize; ++slot) {
      if (!table().tableCards[slot]->hold) Tap("Card" + std::to_string(slot));
    }
  }
};

class EveryTableWaits : public WaitingRoundTest,
                        public testing::WithParamInterface<std::tuple<int, Leaving>> {};

TEST_P(EveryTableWaits, TheRoundComesBackAtItsTableAndIsPaidOnce) {
  const auto [hands, leaving] = GetParam();
  OpenLobby();
  PrefsX::SetLong("video_poker_bet", kBet);
  Prefs().SetInt("video_poker_deal_speed", 3);
  SitDown(hands);
  while (table().paytableView->GetBetMultiple() != kCoins) Tap("BetOne");
  Stack(kTwoPair);
  Play();
  const std::int64_t cost = kBet * kCoins * hands;
  const FiveCards dealt = CardsOf(table().tableCards);
  Tap("Card0");
  Tap("Card3");

  Leave(leaving);
  Start();
  ASSERT_EQ(Screen(), "Poker" + std::to_string(hands));
  ASSERT_EQ(table().state(), State::dealt);
  EXPECT_EQ(Coins(), kBankroll - cost);
  EXPECT_EQ(CardsOf(table().tableCards), dealt);
  for (const Card& card : CardsOf(table().tableCards)) EXPECT_TRUE(card.IsVisible());
  EXPECT_EQ(Text("WinTitleLabel"), "TWO PAIR");
  EXPECT_EQ(table().paytableView->GetBetMultiple(), kCoins);
  EXPECT_EQ(Holds(), (std::array{true, false, false, true, false}));
  const std::array<bool, kHandSize> held = Holds();
  ASSERT_EQ(std::ssize(ExtraHands()), hands - 1);
  for (const VideoPokerHandView* hand : ExtraHands()) {
    for (int slot = 0; slot < kHandSize; ++slot) {
      EXPECT_TRUE(hand->tableCards[slot]->GetCard().IsSameCard(dealt[slot]));
      EXPECT_EQ(hand->tableCards[slot]->IsVisible(), held[slot]);
    }
  }

  // Neither the controls nor a changed setting alter the bet that was charged.
  EXPECT_FALSE(CanTap("BetOne"));
  EXPECT_FALSE(CanTap("BetPerCredit"));
  PrefsX::SetLong("video_poker_bet", 10'000);
  HoldTheRest();
  Play();
  EXPECT_EQ(Coins(), kBankroll + cost);
  EXPECT_FALSE(host.preferences.stored.contains(kKey));

  Restart();
  EXPECT_NE(Screen(), "Poker" + std::to_string(hands));
  EXPECT_EQ(Coins(), kBankroll + cost);
}

std::string TableAndLeaving(const testing::TestParamInfo<std::tuple<int, Leaving>>& info) {
  static constexpr std::array kLeavings{"Quit", "Kill", "PauseThenKill"};
  return fmt::format("{}Hands{}", std::get<0>(info.param),
                     kLeavings.at(static_cast<int>(std::get<1>(info.param))));
}

INSTANTIATE_TEST_SUITE_P(Hands, EveryTableWaits,
                         testing::Combine(testing::Values(1, 3, 5, 10, 25, 50, 100),
                                          testing::Values(Leaving::Quit, Leaving::Kill,
                                                          Leaving::PauseThenKill)),
                         TableAndLeaving);

// The stake and the record share the charge's flush, and the pay's flush forgets the record; each hold in
// between saves the record alone.
TEST_F(WaitingRoundTest, ARoundCostsOneFlushToChargeAndOneToPay) {
  OpenLobby();
  Prefs().SetInt("video_poker_deal_speed", 3);
  SitDown(3);
  std::vector<PreferenceChanges> flushes;
  host.preferences.onCommit = [&](const PreferenceChanges& changes) { flushes.push_back(changes); };
  Stack(kTwoPair);
  Play();
  HoldAll();
  Play();
  host.preferences.onCommit = nullptr;

  std::vector<PreferenceChanges> paying;
  for (const PreferenceChanges& flush : flushes) {
    EXPECT_TRUE(flush.contains(kKey));
    if (flush.contains("currency_lowBits")) {
      paying.push_back(flush);
    } else {
      EXPECT_EQ(flush.size(), 1u) << "a hold saves nothing but the round";
    }
  }
  EXPECT_EQ(flushes.size(), 2u + kHandSize);
  ASSERT_EQ(paying.size(), 2u);
  EXPECT_TRUE(paying[0].at(kKey).has_value());
  EXPECT_FALSE(paying[1].at(kKey).has_value());
}

TEST_F(WaitingRoundTest, ARecordFromOutsideSeatsThePlayerWithTheVariantsOwnCards) {
  host.preferences.stored[kKey] = std::string(
      R"({"variant":"DoubleJokersWild","hands":5,"bet":5,"coins":2,"cards":["jr","jr2","c2","sa","hk"],"holds":[1]})");
  Start();
  ASSERT_EQ(Screen(), "Poker5");
  const FiveCards cards = CardsOf(table().tableCards);
  EXPECT_EQ(cards[0].suit, Card::Suit::Joker1);
  EXPECT_EQ(cards[1].suit, Card::Suit::Joker2);
  EXPECT_TRUE(cards[0].wild && cards[1].wild);
  EXPECT_EQ(Holds(), (std::array{false, true, false, false, false}));
  EXPECT_EQ(table().paytableView->GetBetMultiple(), 2);
  // The table shows the bet that the round was charged at, not the setting's.
  EXPECT_EQ(BetPerCredit(), 5);
  EXPECT_EQ(Text("BetAmountLabel"), "$.05");
  EXPECT_EQ(table().drawPile.Count(), 54 - 5);
}

// As when another game's waiting round opened its table at the start: a deal elsewhere would replace this
// one.
TEST_F(WaitingRoundTest, PickingAGameFinishesTheWaitingRoundFirst) {
  OpenLobby();
  Prefs().SetString(kKey, R"({"variant":"DeucesWild","hands":10,"bet":100,"coins":1,)"
                          R"("cards":["c2","d2","h2","s2","sa"],"holds":[]})");
  SitDown(1);
  ASSERT_EQ(Screen(), "Poker10");
  EXPECT_EQ(Text("ScreenTitle"), "Deuces Wild");
  EXPECT_EQ(table().state(), State::dealt);
  EXPECT_EQ(std::ranges::count_if(CardsOf(table().tableCards), &Card::wild), 4);
  EXPECT_EQ(Coins(), kBankroll);
}

struct Damage {
  const char* what;
  PreferenceValue record;
};

class DamagedRecord : public WaitingRoundTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecord, IsDroppedUnpaidAndTheGameStartsAsUsual) {
  Start();
  const std::string usualScreen = Screen();
  SetBalance(kBankroll);
  Quit();
  host.preferences.stored[kKey] = GetParam().record;
  log.Allow("Dropping the damaged record of a waiting video poker round");
  Start();
  EXPECT_EQ(log.Count("Dropping the damaged record of a waiting video poker round"), 1);
  EXPECT_FALSE(host.preferences.stored.contains(kKey));
  EXPECT_EQ(Screen(), usualScreen);
  EXPECT_EQ(Coins(), kBankroll);
}

std::string Record(std::string_view variant, std::string_view hands, std::string_view bet,
                   std::string_view coins, std::string_view cards, std::string_view holds = "[]") {
  return fmt::format(R"({{"variant":{},"hands":{},"bet":{},"coins":{},"cards":{},"holds":{}}})", variant,
                     hands, bet, coins, cards, holds);
}

constexpr char kGood[] = R"("JacksOrBetterVideoPoker")";
constexpr char kCards[] = R"(["sa","hk","c2","d9","st"])";

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecord,
    testing::Values(
        Damage{"NotJson", std::string("{\"variant\":")}, Damage{"NotText", std::int64_t{7}},
        Damage{"NoCards",
               std::string(R"({"variant":"JacksOrBetterVideoPoker","hands":1,"bet":1,"coins":1})")},
        Damage{"UnknownVariant", Record(R"("Blackjack")", "1", "100", "1", kCards)},
        Damage{"UnknownHandCount", Record(kGood, "7", "100", "1", kCards)},
        Damage{"HandCountAsText", Record(kGood, R"("3")", "100", "1", kCards)},
        Damage{"NoBet", Record(kGood, "1", "0", "1", kCards)},
        Damage{"HugeBet", Record(kGood, "100", "9000000000000000000", "5", kCards)},
        Damage{"SixCoins", Record(kGood, "1", "100", "6", kCards)},
        Damage{"UnknownCard", Record(kGood, "1", "100", "1", R"(["sa","hk","c2","d9","zz"])")},
        Damage{"DuplicatedCard", Record(kGood, "1", "100", "1", R"(["sa","hk","c2","d9","sa"])")},
        Damage{"FourCards", Record(kGood, "3", "100", "1", R"(["sa","hk","c2","d9"])")},
        Damage{"SixCards", Record(kGood, "3", "100", "1", R"(["sa","hk","c2","d9","st","s3"])")},
        Damage{"JokerWithoutJokers", Record(kGood, "1", "100", "1", R"(["sa","hk","c2","d9","jr"])")},
        Damage{"HoldOffTheTable", Record(kGood, "1", "100", "1", kCards, "[5]")},
        Damage{"HoldTwice", Record(kGood, "1", "100", "1", kCards, "[2,2]")}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace Dervanto
