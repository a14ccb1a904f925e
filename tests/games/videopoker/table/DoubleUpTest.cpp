#include "tests/games/videopoker/table/TableTest.h"

namespace Dervanto {
namespace {

constexpr char kKey[] = "video_poker_double_up";

class DoubleUpTest : public TableTest {
 protected:
  void WinFourCredits(int hands = 1) {
    SitDown(hands);
    PlayPat("s5 h6 c7 d8 s9");
  }
  // Replaces the cards of a double-up that has begun, the dealer's face up.
  static void StackDoubleUp(const std::string& dealerAndPick) {
    Stack(dealerAndPick);
    table().tableCards[0]->Show();
  }
  void DoubleWith(const std::string& dealerAndPick) {
    Tap("DoubleUp");
    StackDoubleUp(dealerAndPick);
    Tap("Card0");
    ASSERT_EQ(table().state(), State::doubleup);
    EXPECT_FALSE(CanTap("DealButton") || CanTap("MenuButton"));
    Tap("Card1");
    Play("Card2");
  }
};

TEST_F(DoubleUpTest, AHigherRankWinsAnEqualOnePushesAndALowerOneLoses) {
  const struct {
    const char* cards;
    const char* title;
    int change;
  } cases[] = {{"sk ha c2", "YOU WIN", 400},
               {"sa ha c2", "PUSH", 0},
               {"s3 h2 ca", "GAME OVER", -400},
               {"jr h2 c3", "YOU WIN", 400}};
  OpenLobby();
  for (const auto& [cards, title, change] : cases) {
    SCOPED_TRACE(cards);
    WinFourCredits();
    const std::int64_t before = Coins();
    DoubleWith(cards);
    EXPECT_EQ(Text("WinTitleLabel"), title);
    EXPECT_EQ(Coins(), before + change);
    EXPECT_EQ(PrefsX::GetLong("currency"), before + change);
    EXPECT_EQ(CanTap("DoubleUp"), change > 0);
    TapAndWait("MenuButton");
  }
}

TEST_F(DoubleUpTest, DoublingAgainStakesTheDoubledWin) {
  OpenLobby();
  WinFourCredits();
  DoubleWith("s2 h3");
  DoubleWith("s2 h3");
  EXPECT_EQ(Text("CurrentWinLabel"), "WIN 16");
  EXPECT_EQ(Coins(), kBankroll - 100 + 1600);
  Play();
  EXPECT_EQ(table().drawPile.Count(), 47);
}

TEST_F(DoubleUpTest, QuittingAfterALosingPickDoesNotReturnTheStake) {
  OpenLobby();
  WinFourCredits();
  Tap("DoubleUp");
  StackDoubleUp("sa h2");
  Tap("Card1");
  ASSERT_EQ(table().state(), State::doubleuppicked);
  Restart();
  EXPECT_EQ(Coins(), kBankroll - 100);
}

// Once the dealer's card shows, only the pick settles the stake: a game that ends first comes back to the
// same cards, as often as it ends, and gives nothing back.
TEST_F(DoubleUpTest, AGameThatEndsBeforeThePickComesBackToIt) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "quit");
    OpenLobby();
    WinFourCredits(3);
    const std::int64_t staked = Coins() - 1200;
    Tap("DoubleUp");
    ASSERT_EQ(std::ranges::count_if(CardsOf(table().tableCards), &Card::IsVisible), 1);
    ASSERT_TRUE(table().tableCards[0]->IsVisible());
    const FiveCards cards = CardsOf(table().tableCards);
    PrefsX::SetLong("video_poker_bet", 5);  // The stake was taken at 100 coins a credit.
    killed ? Kill() : Quit();
    for (int start = 0; start < 2; ++start) {
      Start();
      ASSERT_EQ(Screen(), "Poker3");
      ASSERT_EQ(table().state(), State::doubleup);
      EXPECT_EQ(CardsOf(table().tableCards), cards) << "the same cards, only the dealer's face up";
      EXPECT_EQ(Coins(), staked);
      EXPECT_EQ(Text("BetAmountLabel"), "$1");
      EXPECT_FALSE(CanTap("DealButton") || CanTap("MenuButton"));
      Quit();
    }
    Start();
    const Card::Rank dealer = cards[0].rank, player = cards[2].rank;
    Play("Card2");
    const std::int64_t paid = player > dealer ? 2400 : player == dealer ? 1200 : 0;
    EXPECT_EQ(Coins(), staked + paid);
    EXPECT_FALSE(host.preferences.stored.contains(kKey));
    Restart();
    EXPECT_NE(Screen(), "Poker3");
    EXPECT_EQ(Coins(), staked + paid);
  }
}

// A double-up that a restart brought back ends as an unbroken one does: its banner has the colour of the
// hand that won the stake, and its win may be doubled again.
TEST_F(DoubleUpTest, AResumedDoubleUpEndsAsAnUnbrokenOne) {
  struct Seen {
    Color picking, settled;
    bool offered = false;
  };
  std::vector<Seen> seen;
  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "restarted" : "unbroken");
    OpenLobby();
    WinFourCredits();
    Tap("DoubleUp");
    if (restarted) Restart();
    ASSERT_EQ(table().state(), State::doubleup);
    const Color picking = table().winBackground->color;
    StackDoubleUp("s2 h3");
    Play("Card1");
    EXPECT_EQ(Text("WinTitleLabel"), "YOU WIN");
    seen.push_back({picking, table().winBackground->color, CanTap("DoubleUp")});
  }
  EXPECT_TRUE(seen[0].offered);
  EXPECT_TRUE(seen[1].offered) << "a resumed double-up's win is not offered to double again";
  for (const Seen& each : seen) {
    EXPECT_EQ(each.picking, seen[0].picking);
    EXPECT_EQ(each.settled, seen[0].settled);
  }
}

// The pick decides the stake in one flush, made before the picked card turns; nothing after it saves.
TEST_F(DoubleUpTest, ThePickIsOneFlushAndOutlivesAKillDuringTheReveal) {
  OpenLobby();
  WinFourCredits();
  const std::int64_t won = Coins();
  Tap("DoubleUp");
  StackDoubleUp("s2 h3");
  std::vector<PreferenceChanges> flushes;
  host.preferences.onCommit = [&](const PreferenceChanges& changes) {
    flushes.push_back(changes);
    EXPECT_FALSE(table().tableCards[1]->IsVisible()) << "the picked card turned before it was stored";
  };
  Tap("Card1");
  ASSERT_EQ(table().state(), State::doubleuppicked);
  EXPECT_TRUE(table().tableCards[1]->IsVisible());
  ASSERT_EQ(flushes.size(), 1u);
  EXPECT_FALSE(flushes[0].at(kKey).has_value());
  EXPECT_TRUE(flushes[0].contains("currency_lowBits"));
  const PreferenceMap duringTheReveal = host.preferences.stored;
  Play("Card2");
  host.preferences.onCommit = nullptr;
  EXPECT_EQ(flushes.size(), 1u);

  Quit();
  host.preferences.stored = duringTheReveal;
  Start();
  EXPECT_EQ(Coins(), won + 400);
  EXPECT_NE(Screen(), "Poker1");
}

// The game can be closed or killed between any two frames.
TEST_F(DoubleUpTest, TheStoredBalanceIsTheRealOneInEveryFrame) {
  OpenLobby();
  SitDown(3);
  const auto press = [&](const char* name) {
    Tap(name);
    WaitUntil([&] {
      EXPECT_EQ(host.preferences.stored.at("currency_lowBits"), PreferenceValue(Coins())) << name;
      return table().dealButton->interactable || table().state() == State::doubleup;
    });
  };
  Stack("s5 h6 c7 d8 s9");
  press("DealButton");
  HoldAll();
  press("DealButton");
  press("DoubleUp");
  StackDoubleUp("s2 h3");
  press("Card1");
  EXPECT_EQ(Coins(), kBankroll - 300 + 2400);
}

TEST_F(DoubleUpTest, DoesNotStartWithoutTheStake) {
  OpenLobby();
  WinFourCredits();
  SetBalance(399);
  Tap("DoubleUp");
  EXPECT_TRUE(log.Saw("Failed to remove last double up win400"));
  EXPECT_EQ(table().state(), State::drawn);
  EXPECT_EQ(Coins(), 399);
  EXPECT_TRUE(CanTap("DealButton"));
}

// While the store fails, the dealer's card waits for the double-up to be stored, and the picked card for its
// result; no pick is taken before the dealer's card shows.
TEST_F(DoubleUpTest, TheDealersCardAndThePickWaitForTheirSave) {
  OpenLobby();
  WinFourCredits();
  const auto failing = [&](bool fail) {
    if (fail) return FailSaves();
    MendSaves();
    Prefs().Flush();
  };
  failing(true);
  Tap("DoubleUp");
  Wait(1);
  EXPECT_FALSE(table().tableCards[0]->IsVisible());
  // The notice of the failed save covers the cards, and the table takes no pick before the dealer's card.
  EXPECT_FALSE(CanTap("Card1"));
  table().OnClickPile(1);
  EXPECT_EQ(table().state(), State::doubleup);
  failing(false);
  Step();
  EXPECT_TRUE(table().tableCards[0]->IsVisible());

  StackDoubleUp("s2 h3");
  failing(true);
  Tap("Card1");
  Wait(1);
  EXPECT_EQ(table().state(), State::doubleuppicked);
  EXPECT_FALSE(table().tableCards[1]->IsVisible());
  failing(false);
  Play("Card2");
  EXPECT_EQ(Text("WinTitleLabel"), "YOU WIN");
  EXPECT_EQ(Coins(), kBankroll - 100 + 800);
}

TEST_F(DoubleUpTest, ARecordFromOutsideSeatsThePlayerAtItsPick) {
  Start();
  SetBalance(kBankroll);
  Quit();
  host.preferences.stored[kKey] = std::string(
      R"({"variant":"DoubleJokersWild","hands":5,"bet":5,"stake":1000,"dealer":"jr2","cards":["sa","hk","c2","jr"]})");
  Start();
  ASSERT_EQ(Screen(), "Poker5");
  ASSERT_EQ(table().state(), State::doubleup);
  EXPECT_EQ(table().tableCards[0]->suit(), Card::Suit::Joker2);
  EXPECT_EQ(Text("BetAmountLabel"), "$.05");
  CloseDialogs();
  Play("Card1");  // An ace beats a joker.
  EXPECT_EQ(Text("WinTitleLabel"), "YOU WIN");
  EXPECT_EQ(Text("CurrentWinLabel"), "WIN 400");
  EXPECT_EQ(Coins(), kBankroll + 2000);
  EXPECT_FALSE(host.preferences.stored.contains(kKey));
}

// What a record keeps only for the look of its pick can't cost the stake: a part that can't be read is passed
// over, and the pick is played and paid.
TEST_F(DoubleUpTest, ARecordWhoseLookCantBeReadStillPlaysItsPick) {
  const char* const looks[] = {R"("coins":6)",
                               R"("coins":"5")",
                               R"("played":"sjhjc2d7s9")",
                               R"("played":["sjhjc2d7s9","sjhjc2d7s9"])",
                               R"("played":["sjhjc2d7"])",
                               R"("played":["sjsjc2d7s9"])",
                               R"("played":[5])"};
  for (const char* look : looks) {
    SCOPED_TRACE(look);
    Start();
    SetBalance(kBankroll);
    Quit();
    host.preferences.stored[kKey] =
        fmt::format(R"({{"variant":"JacksOrBetterVideoPoker","hands":1,"bet":100,"stake":400,"dealer":"c2",)"
                    R"("cards":["sa","hk","d9","s3"],{}}})",
                    look);
    Start();
    ASSERT_EQ(table().state(), State::doubleup);
    EXPECT_EQ(Text("BetMultiplierLabel"), "BET 1");
    CloseDialogs();
    Play("Card1");
    EXPECT_EQ(Coins(), kBankroll + 800);
  }
}

// A stake may be as much as a round at its table can pay (for one hand of Jacks or Better at 100 coins a
// credit, a royal flush's jackpot at its cap: 250,000,000 coins), and a win above that is not staked again.
TEST_F(DoubleUpTest, AWinAboveTheMostThatItsTableCanPayIsNotStakedAgain) {
  OpenLobby();
  WinFourCredits();
  for (int wins = 1; wins <= 20; ++wins) {
    DoubleWith("s2 h3");
    EXPECT_EQ(CanTap("DoubleUp"), (std::int64_t{400} << wins) <= 250'000'000) << wins;
  }
  EXPECT_EQ(Coins(), kBankroll - 100 + (std::int64_t{400} << 20));

  Start();
  SetBalance(kBankroll);
  Quit();
  host.preferences.stored[kKey] = std::string(
      R"({"variant":"JacksOrBetterVideoPoker","hands":1,"bet":100,"stake":250000000,"dealer":"c2",)"
      R"("cards":["sa","hk","d9","s3"]})");
  Start();
  ASSERT_EQ(table().state(), State::doubleup);
  CloseDialogs();
  Play("Card1");
  EXPECT_EQ(Coins(), kBankroll + 500'000'000);
}

// No double-up owes its stake back any longer, but a debt that an older run left for one is still paid, once.
TEST_F(DoubleUpTest, AStakeThatAnOlderRunOwedBackIsPaidOnce) {
  Start();
  SetBalance(kBankroll);
  Quit();
  host.preferences.stored["owed_coins"] =
      std::string(R"({"next_id":2,"debts":[{"id":1,"kind":"double_up_stake","coins":400}]})");
  Start();
  EXPECT_TRUE(log.Saw("Paid 400 coins still owed for double_up_stake"));
  EXPECT_EQ(Coins(), kBankroll + 400);
  Restart();
  EXPECT_EQ(Coins(), kBankroll + 400);
}

class DamagedDoubleUp : public DoubleUpTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedDoubleUp, IsDroppedUnpaidAndTheGameStartsAsUsual) {
  ExpectDroppedUnpaid(kKey, GetParam().record, "a double-up waiting for its pick");
}

std::string Record(std::string_view stake, std::string_view dealer, std::string_view cards,
                   std::string_view variant = R"("JacksOrBetterVideoPoker")", std::string_view hands = "1") {
  return fmt::format(R"({{"variant":{},"hands":{},"bet":100,"stake":{},"dealer":{},"cards":{}}})", variant,
                     hands, stake, dealer, cards);
}

constexpr char kFaceDown[] = R"(["sa","hk","c2","d9"])";

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDoubleUp,
    testing::Values(Damage{"NotJson", std::string("{\"stake\":")}, Damage{"NotText", std::int64_t{7}},
                    Damage{"UnknownVariant", Record("400", R"("st")", kFaceDown, R"("Blackjack")")},
                    Damage{"UnknownHandCount", Record("400", R"("st")", kFaceDown, R"("DeucesWild")", "7")},
                    Damage{"NoStake", Record("0", R"("st")", kFaceDown)},
                    Damage{"StakeBeyondDoubling", Record("9000000000000000000", R"("st")", kFaceDown)},
                    // A royal flush's jackpot at its cap, 250 × 10,000 credits of 100 coins, is the most
                    // that a round of one hand of Jacks or Better can pay.
                    Damage{"StakeAboveTheTablesMost", Record("250000001", R"("st")", kFaceDown)},
                    Damage{"StakeAboveTheThreeHandTablesMost",
                           Record("750000001", R"("st")", kFaceDown, R"("JacksOrBetterVideoPoker")", "3")},
                    Damage{"StakeAsText", Record(R"("400")", R"("st")", kFaceDown)},
                    Damage{"NoDealer", Record("400", "null", kFaceDown)},
                    Damage{"DealerAmongTheOthers", Record("400", R"("sa")", kFaceDown)},
                    Damage{"ThreeFaceDown", Record("400", R"("st")", R"(["sa","hk","c2"])")},
                    Damage{"FiveFaceDown", Record("400", R"("st")", R"(["sa","hk","c2","d9","s3"])")},
                    Damage{"JokerWithoutJokers", Record("400", R"("jr")", kFaceDown)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DoubleUpTest, IsNotOfferedOnceSwitchedOff) {
  OpenLobby();
  TapAndWait("StyleButton");
  Tap("DoubleUpSetting");
  CloseDialogs();
  WinFourCredits();
  EXPECT_FALSE(Has("DoubleUp"));
  EXPECT_TRUE(CanTap("BuyCredits"));
}

}  // namespace
}  // namespace Dervanto
