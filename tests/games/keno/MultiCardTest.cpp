/*
 * Plays the four-card and twenty-card games through their buttons and checks hits, pays and
 * charges against each card's stored picks and the balls drawn. Since picks are read back from
 * storage, a card can be checked without opening its tab. Pays are counted in credits and become
 * coins through kBet. Where a test looks for stale figures, it first plays until card A has won,
 * so that there is something to go stale.
 */
#include "tests/games/keno/KenoTest.h"

namespace Dervanto {
namespace {

using KenoMultiCardTest = KenoTest;

TEST_F(KenoMultiCardTest, TwentyCardsPayThoughNineteenWereNeverShown) {
  constexpr int kPaysForTen[] = {0, 0, 0, 0, 0, 5, 24, 142, 1000, 4500, 10000};
  Enter("keno20card");
  Tap("TabALL");
  Tap("QuickPickAll");
  Tap("BetOneAll");
  EXPECT_EQ(Text("CardsPlayed"), "CARDS PLAYED 20");
  EXPECT_EQ(Text("TotalBet"), "TOTAL 40");

  int won = 0;
  for (int round = 0; round < 5; ++round) {
    const std::int64_t before = Coins();
    const Draw draw = Play();
    int credits = 0;
    for (char card = 'A'; card <= 'T'; ++card) {
      const Picks picks = StoredPicks(fmt::format("keno20card_Keno4CardStandard_Card{}", card));
      ASSERT_EQ(picks.size(), 10u);
      // The 2 is the card's bet after BetOneAll. Six hits, for example, pay 2 * 24 = 48 credits.
      const int pay = 2 * kPaysForTen[Hits(picks, draw)];
      EXPECT_EQ(Text(fmt::format("HIT{}", card)), std::to_string(Hits(picks, draw)));
      EXPECT_EQ(Text(fmt::format("PAYS{}", card)), std::to_string(pay));
      credits += pay;
    }
    EXPECT_EQ(Coins(), before + (credits - 40) * kBet);
    won += credits;
  }
  // Without a win in the five rounds, the checks above would have compared nothing but zeros.
  EXPECT_GT(won, 0);

  Tap("TabT");
  EXPECT_EQ(ShownBalls(), StoredPicks("keno20card_Keno4CardStandard_CardT"));
  EXPECT_EQ(Text("Bet"), "BET T 2");
  EXPECT_FALSE(Has("QuickPickAll"));
}

TEST_F(KenoMultiCardTest, FourCardsChargeEveryCardWithAPickAndGiveTheControlsBack) {
  constexpr int kPaysForFour[] = {0, 0, 2, 5, 91};
  const Picks four{1, 2, 3, 4};
  Enter("keno4card");
  Pick(four);
  Tap("BetOne");
  Tap("TabC");
  Pick({4});  // Below the table's minimum.
  Tap("BetMax");

  // Repeats until card A wins, so both a losing charge and a paid win can be seen.
  for (int credits = 0; credits == 0;) {
    const std::int64_t before = Coins();
    credits = 2 * kPaysForFour[Hits(four, Play())];
    // The 12 credits are 2 for card A and 10 for card C. C is charged although its single pick
    // can't win, while B and D have no picks and cost nothing.
    ASSERT_EQ(Coins(), before + (credits - 12) * kBet);
  }
  EXPECT_EQ(Text("SelectedCard"), "ALL");
  EXPECT_EQ(Text("Number3/Mark"), "A");
  // Number 4 is on cards A and C, so it gets the shared mark instead of a letter.
  EXPECT_EQ(Text("Number4/Mark"), "*");
  for (const char* name : {"StartButton", "Settings", "BuyCoins", "HotCold", "SpeedButton", "EraseAll"}) {
    EXPECT_TRUE(CanTap(name)) << name;
  }
  EXPECT_FALSE(CanTap("Erase"));
  Tap("TabB");
  WaitUntil([this] { return Shows("PICK NUMBERS AND TOUCH START"); }, 5);
}

TEST_F(KenoMultiCardTest, TheControlCardNeverPricesAnOldDrawAgainstNewPicks) {
  Enter("keno4card");
  for (const char* change : {"QuickPick", "BetMax", "Erase"}) {
    SCOPED_TRACE(change);
    Tap("TabALL");
    Tap("QuickPickAll");
    while (Text("PAYSA") == "0") Play();
    Tap("TabA");
    Tap(change);
    Tap("TabALL");
    EXPECT_EQ(Text("PAYSA"), "0");
    EXPECT_EQ(Text("HITA"), "0");
    // The ALL tab shows the union of the four cards, so a number held by two cards counts once.
    Picks all;
    for (char card : {'A', 'B', 'C', 'D'}) {
      all.merge(StoredPicks(fmt::format("keno4card_Keno4CardStandard_Card{}", card)));
    }
    EXPECT_EQ(ShownBalls(), all);
  }
  Tap("EraseAll");
  EXPECT_EQ(ShownBalls(), Picks{});
  EXPECT_EQ(Text("TotalBet"), "TOTAL 0");
  EXPECT_FALSE(CanTap("StartButton"));
  // On a playable board a hold this long starts auto-spin. Here it must neither start it nor open
  // a dialog.
  HoldStart(1.6);
  EXPECT_TRUE(Shows("Hold For Auto"));
  EXPECT_EQ(Dialogs(), Names{});
}

TEST_F(KenoMultiCardTest, AVisitBeginsWithoutTheLastVisitsDraw) {
  Enter("keno4card");
  Tap("TabALL");
  Tap("QuickPickAll");
  while (Text("PAYSA") == "0") Play();
  Enter("keno");
  Enter("keno4card");
  EXPECT_EQ(Text("SelectedCard"), "ALL");
  for (char card : {'A', 'B', 'C', 'D'}) {
    EXPECT_EQ(Text(fmt::format("HIT{}", card)), "0");
    EXPECT_EQ(Text(fmt::format("PAYS{}", card)), "0");
  }
  EXPECT_EQ(Text("Win"), "WIN 0");
  EXPECT_FALSE(Has("Ball1"));
  EXPECT_TRUE(CanTap("StartButton"));
}

}  // namespace
}  // namespace Dervanto
