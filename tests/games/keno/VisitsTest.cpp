// What carries over from one visit, mode or session to the next; and the bonus wheel.
#include "framework/ui/PSUIManager.h"
#include "games/keno/bonus/KenoBonusWheel.h"
#include "games/videopoker/controls/BetPerCredit.h"
#include "tests/games/keno/KenoTest.h"

namespace Dervanto {
namespace {

using KenoVisitsTest = KenoTest;

TEST_F(KenoVisitsTest, EachModeFindsItsOwnPicksAfterARestart) {
  const Names games{"keno", "keno4x", "kenoPower", "kenoBonus", "keno4card", "keno20card"};
  for (int i = 0; i < std::ssize(games); ++i) {
    Enter(games[i]);
    // The first number differs from mode to mode, so picks loaded from another mode's card would
    // show.
    Pick({i + 1, 40, 80});
  }
  StartInLobby();
  for (int i = 0; i < std::ssize(games); ++i) {
    Enter(games[i]);
    EXPECT_EQ(ShownBalls(), (Picks{i + 1, 40, 80})) << games[i];
    EXPECT_TRUE(CanTap("StartButton"));
  }
  // Quick pick draws as many numbers as were marked before, here three.
  Tap("QuickPick");
  EXPECT_EQ(ShownBalls().size(), 3u);
}

TEST_F(KenoVisitsTest, OnlyThoseWhoBeginEarlyGetTheSecondTableAndTheyKeepIt) {
  // The order matters. Session 5 is too late for the second table, session 4 receives it, and
  // session 9 shows that it is kept.
  for (const auto& [session, topPayForTwo] : {std::pair{5, "9"}, {4, "15"}, {9, "15"}}) {
    // Stores one less because the start that follows counts as the next session.
    Prefs().SetInt("session", session - 1);
    StartInLobby();
    Enter("keno");
    Tap("Erase");
    Pick({1, 2});
    EXPECT_EQ(Text("PayRow/Pays"), topPayForTwo) << "session " << session;
  }
}

TEST_F(KenoVisitsTest, TheOtherPickStyleShowsBallsForTheDraw) {
  Prefs().SetString("keno_pick_style", "modern");
  Enter("keno");
  Pick({1, 2, 3});
  // In this style the picks themselves aren't shown as balls. Only a draw brings balls out, and a
  // new bet takes them away again.
  EXPECT_EQ(ShownBalls(), Picks{});
  const Draw draw = Play();
  EXPECT_EQ(ShownBalls(), Picks(draw.begin(), draw.end()));
  Tap("BetOne");
  EXPECT_EQ(ShownBalls(), Picks{});
}

TEST_F(KenoVisitsTest, AScreenCatchesUpWithTheHistoryAndTheBet) {
  for (const char* game : {"keno", "keno4x", "keno"}) {
    Enter(game);
    Tap("QuickPick");
    Play();
  }
  const std::vector<int> history = History();
  // Three rounds of 20 balls. Both modes write to one history.
  EXPECT_EQ(history.size(), 60u);

  StoreBetPerCredit(25);
  Enter("keno4x");
  EXPECT_EQ(Text("BetAmountLabel"), "$.25");
  // The same coins buy more credits at the lower price: 1000 coins would read "CREDIT 40" at 25 a
  // credit.
  EXPECT_EQ(Text("CreditsDisplay"), fmt::format("CREDIT {}", Coins() / 25));

  Tap("HotCold");
  const auto timesDrawn = [&](int number) { return std::ranges::count(history, number); };
  // Compares how often the numbers came up, not the numbers, since several may tie for the
  // hottest.
  EXPECT_EQ(timesDrawn(std::stoi(Text("Hot0"))), timesDrawn(std::ranges::max(history, {}, timesDrawn)));
  // Sixty balls cover at most 60 of the 80 numbers, so at least 20 were never drawn and even the
  // tenth coldest must have a count of 0.
  EXPECT_EQ(timesDrawn(std::stoi(Text("Cold9"))), 0);
  Tap("CloseHotCold");
  EXPECT_FALSE(Has("HotColdPanel"));
}

TEST_F(KenoVisitsTest, TheRegularRoomGivesTheOldBetBackOnce) {
  // Goes back to the menu after reading the bet, because the next visit has to begin with a tap on
  // a room.
  const auto visit = [this](const char* room, const char* game) {
    Tap(room);
    Enter(game);
    const std::string bet = Text("BetAmountLabel");
    TapAndWait("MenuButton");
    return bet;
  };
  EXPECT_EQ(visit("HighRollerRoom", "keno"), "$5");
  EXPECT_EQ(visit("RegularRoom", "kenoPower"), "$1");
  StoreBetPerCredit(1000);
  // The old bet was already given back on the visit before, so a bet chosen since then must stay.
  EXPECT_EQ(visit("RegularRoom", "keno"), "$10");
  // A bet of $10 is left alone here, whereas the first visit to this room showed $5.
  EXPECT_EQ(visit("HighRollerRoom", "keno"), "$10");
}

TEST_F(KenoVisitsTest, AReadyBonusAndAnEmptyPurseOpenTheirDialogs) {
  Enter("keno");
  EXPECT_EQ(Dialogs(), Names{});
  // An offset of zero makes the bonus due now, and entering the game again is what opens the
  // dialog.
  StoreTimeFromNow(kNextHourlyBonusTimeKey, 0);
  Enter("keno");
  EXPECT_EQ(Dialogs(), Names{"BonusReadyDialog"});
  CloseDialogs();

  // One coin short of the smallest stake: the round is refused and the balance stays as it was.
  SetBalance(kBet - 1);
  Tap("QuickPick");
  Tap("StartButton");
  EXPECT_EQ(Dialogs(), Names{"OutOfCoinsDialog"});
  EXPECT_EQ(Coins(), kBet - 1);
}

TEST_F(KenoVisitsTest, TheTopBarTellsItsDialogsWhereTheyWereOpened) {
  const auto expectPlacement = [this](const char* placement) {
    for (const char* button : {"BuyCoins", "Settings"}) {
      TapAndWait(button);
      // Throws if the tap opened no dialog, so a dead button fails the test too.
      EXPECT_EQ(PSUIManager::Instance()->OpenDialogs().at(0)->placementName, placement) << button;
      CloseDialogs();
    }
  };
  expectPlacement("main_menu");
  Enter("keno");
  expectPlacement("game_screen");
}

TEST_F(KenoVisitsTest, TheWheelTemplateSpinsToAPrize) {
  auto& wheel = *FindTemplate("KenoBonusWheel").Instantiate(Root()).GetInChildren<KenoBonusWheel>();
  Wait(0.5);
  EXPECT_EQ(wheel.WheelPiecesReference().size(), 11u);
  // Zero stands for no result yet. The callback writes here some time after Stop, so the variable
  // has to outlive the wait below.
  std::int64_t prize = 0;
  wheel.Spin([&](std::int64_t value) { prize = value; });
  Wait(3);
  wheel.Stop();
  WaitUntil([&] { return prize != 0; });
  // The prize handed to the callback must be the one the wheel logged for its wedge.
  EXPECT_TRUE(log.Saw(fmt::format("random wedge value {}", prize)));
}

}  // namespace
}  // namespace Dervanto
