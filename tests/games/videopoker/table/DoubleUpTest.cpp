#include "tests/games/videopoker/table/TableTest.h"

namespace Dervanto {
namespace {

class DoubleUpTest : public TableTest {
 protected:
  void WinFourCredits() {
    SitDown(1);
    PlayPat("s5 h6 c7 d8 s9");
  }
  void DoubleWith(const std::string& dealerAndPick) {
    Tap("DoubleUp");
    Stack(dealerAndPick);
    table().tableCards[0]->Show();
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
  Stack("sa h2");
  Tap("Card1");
  ASSERT_EQ(table().state(), State::doubleuppicked);
  Restart();
  EXPECT_EQ(Coins(), kBankroll - 100);
}

// The stake waits on a card that has not been picked: a game that ends first gives it back, once.
TEST_F(DoubleUpTest, AGameThatEndsBeforeThePickGivesTheStakeBackOnce) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "quit");
    OpenLobby();
    WinFourCredits();
    const std::int64_t won = Coins();
    Tap("DoubleUp");
    ASSERT_EQ(table().state(), State::doubleup);
    EXPECT_EQ(PrefsX::GetLong("currency"), won - 400);
    if (killed) {
      Kill();
      log.Allow("still owed");
    }
    Restart();
    EXPECT_EQ(Coins(), won);
    Restart();
    EXPECT_EQ(Coins(), won);
  }
}

// The pick settles the stake as it is made, before the other cards turn.
TEST_F(DoubleUpTest, AWinningPickOutlivesAKillDuringTheReveal) {
  OpenLobby();
  WinFourCredits();
  const std::int64_t won = Coins();
  Tap("DoubleUp");
  Stack("s2 h3");
  Tap("Card1");
  ASSERT_EQ(table().state(), State::doubleuppicked);
  Kill();
  Restart();
  EXPECT_EQ(Coins(), won + 400);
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
  Stack("s2 h3");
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
