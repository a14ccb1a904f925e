// Rounds on one card: stakes, pays, auto-spin and the bonus.
#include <cmath>

#include "framework/core/Notifications.h"
#include "games/videopoker/controls/BetPerCredit.h"
#include "platform/ui/Input.h"
#include "tests/games/keno/KenoTest.h"

namespace Dervanto {
namespace {

using KenoRoundTest = KenoTest;

// Includes 80, the highest number. Number 1 is left out, so tests can tap it as an extra pick.
const Picks kSeven{3, 14, 25, 36, 47, 58, 80};
// Credits per credit bet, indexed by the number of hits.
constexpr int kBonusPaysForSeven[] = {0, 0, 0, 1, 3, 6, 80, 500};

TEST_F(KenoRoundTest, EachModePaysByItsTable) {
  const struct {
    const char* game;
    std::vector<int> pays;  // For seven picks.
    // Multiplies the pay when the twentieth ball is one of the picks; 1 means that the mode has no
    // such rule.
    int lastBallFactor;
  } modes[] = {{"keno", {0, 0, 0, 1, 2, 22, 422, 7000}, 1},
               {"keno4x", {0, 0, 0, 1, 3, 6, 80, 500}, 4},
               {"kenoPower", {0, 0, 0, 1, 4, 14, 75, 200}, 4}};
  for (const auto& mode : modes) {
    SCOPED_TRACE(mode.game);
    Enter(mode.game);
    Pick(kSeven);
    Tap("BetOne");

    bool wonOnLastBall = false;
    // Plays at least eight rounds and stops only on a win whose last ball hit, because the checks
    // after the loop need that state on the screen.
    for (int round = 0; round < 8 || !wonOnLastBall; ++round) {
      ASSERT_LT(round, 200);
      const std::int64_t before = Coins();
      const Draw draw = Play();
      const bool lastBallHit = kSeven.contains(draw.back());
      // In keno4x, five hits including the last ball pay 6 * 2 * 4 = 48 credits, a net gain of 46
      // after the stake of 2.
      const int credits = mode.pays[Hits(kSeven, draw)] * 2 * (lastBallHit ? mode.lastBallFactor : 1);
      // A set drops duplicates, so a size of 20 proves that no ball was drawn twice.
      ASSERT_EQ(Picks(draw.begin(), draw.end()).size(), 20u);
      ASSERT_EQ(Coins(), before + (credits - 2) * kBet);
      ASSERT_EQ(Text("Win"), fmt::format("WIN {}", credits));
      ASSERT_EQ(Text("Hit"), fmt::format("HIT {}", Hits(kSeven, draw)));
      wonOnLastBall = lastBallHit && credits > 0;
      ASSERT_EQ(Has("FourTimes"), wonOnLastBall && mode.lastBallFactor == 4);
    }
    EXPECT_EQ(Has("WinStar"), mode.lastBallFactor == 4);
    // A new bet clears the star and brings the picks back in place of the drawn balls.
    Tap("BetOne");
    EXPECT_FALSE(Has("WinStar"));
    EXPECT_EQ(ShownBalls(), kSeven);
  }
}

TEST_F(KenoRoundTest, NothingChangesTheBetOrThePicksOrLeavesDuringARound) {
  Enter("keno");
  Pick(kSeven);
  for (int credits = 0; credits == 0;) {
    // The previous pass left 5000 stored, so the price has to be put back before the next stake.
    StoreBetPerCredit(kBet);
    const std::int64_t before = Coins();
    Tap("StartButton");
    // The round must be settled at the price it was charged at. Paying at 5000 would break the
    // balance check below.
    StoreBetPerCredit(5000);
    Pick({1});
    // Raising the events directly gets past the buttons, so this shows that the game itself
    // ignores them during a round.
    for (const auto raise :
         {GameNotifications::RaiseVideoPokerBet1Event, GameNotifications::RaiseBetMaxEvent,
          GameNotifications::RaiseEraseEvent, GameNotifications::RaiseQuikPickEvent,
          GameNotifications::RaiseVideoPokerChangeBetEvent, GameNotifications::RaiseVideoPokerMenuEvent,
          GameNotifications::RaiseSpinEvent}) {
      raise();
    }
    WaitForControls();
    // Skips the four characters of "WIN ", so "WIN 22" gives 22.
    credits = std::stoi(Text("Win").substr(4));
    ASSERT_EQ(Coins(), before + (credits - 1) * kBet);
    ASSERT_EQ(Screen(), "keno");
    ASSERT_EQ(Text("Bet"), "BET 1");
    ASSERT_EQ(ShownBalls(), kSeven);
  }
}

TEST_F(KenoRoundTest, TheBallsLandInTheTrayWhenTheWindowTurnsMidFall) {
  Enter("keno");
  Pick(kSeven);
  Play();
  // Turns the window to portrait and then back to landscape, each time while the balls are still
  // falling.
  for (const Vec2 size : {Vec2{720, 1280}, Vec2{1920, 1080}}) {
    Tap("StartButton");
    Wait(0.75);
    Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    WaitForControls();
    const Draw draw = LastDraws(1).front();
    const Rect tray = driver().Find("BallTray")->WorldBounds();
    for (int i = 0; i < 20; ++i) {
      const std::string ball = fmt::format("Ball{}", i + 1);
      EXPECT_EQ(Text(ball), std::to_string(draw[i]));
      // The ball's place as a fraction of the tray's height, which holds at either window size.
      const float height = (driver().Find(ball)->WorldPosition().y - tray.y) / tray.height;
      // Two balls share each of ten rows: balls 1 and 2 belong in row 0, balls 19 and 20 in row 9.
      EXPECT_EQ(static_cast<int>(std::floor(height * 10)), i / 2) << ball;
    }
  }
}

TEST_F(KenoRoundTest, AChangeToTheBoardTakesTheLastRoundsReadoutsWithIt) {
  Enter("keno");
  // Number1 isn't among the seven picks, so tapping it adds an eighth.
  for (const char* change : {"Number1", "BetOne", "Number1"}) {
    SCOPED_TRACE(change);
    Pick(kSeven);
    while (Text("Win") == "WIN 0") Play();
    ASSERT_NE(Text("Hit"), "HIT 0");
    Tap(change);
    EXPECT_EQ(Text("Win"), "WIN 0");
    EXPECT_EQ(Text("Hit"), "HIT 0");
    EXPECT_FALSE(Has("Ball1"));
    // Empties the board so that the next pass can pick the same seven again.
    Tap("Erase");
  }
}

TEST_F(KenoRoundTest, TooFewOrTooManyPicksAreRefused) {
  Enter("kenoBonus");
  Pick({1, 2});
  EXPECT_FALSE(CanTap("StartButton"));
  const std::int64_t before = Coins();
  TapAndWait("BetMax");
  EXPECT_TRUE(Shows("You must pick at least 3 numbers"));
  EXPECT_EQ(Coins(), before);
  CloseDialogs();

  // These nine would make eleven picks with the two already there. The last is refused and ten
  // stay marked.
  Pick({3, 4, 5, 6, 7, 8, 9, 10, 11});
  Wait(1);
  EXPECT_TRUE(Shows("You may pick 10 numbers max"));
  CloseDialogs();
  EXPECT_EQ(Text("Marked"), "MARKED 10");
  Tap("BetMax");
  // BetMax also starts the round. The balance is read straight after the tap, when the stake of 10
  // credits is gone and no win has been added.
  EXPECT_EQ(Coins(), before - 10 * kBet);
}

TEST_F(KenoRoundTest, AShortHoldPlaysOnceAndALongOnePlaysUntilPressed) {
  Enter("keno");
  Pick(kSeven);
  HoldStart(1.4);
  Wait(6);
  // Six seconds would be enough for a second round, so a count of 1 shows that the short hold
  // didn't start auto-spin.
  EXPECT_EQ(RoundsPlayed(), 1);

  HoldStart(1.6);
  EXPECT_TRUE(Shows("Auto Active"));
  Wait(6);  // A round and its pause take 2.6 s, so the third is falling.
  // The press ends auto-spin but lets the falling round finish: one round from the short hold and
  // three from the long one make 4.
  Tap("StartButton");
  Wait(6);
  EXPECT_EQ(RoundsPlayed(), 4);
  EXPECT_TRUE(Shows("Hold For Auto"));
  EXPECT_TRUE(CanTap("StartButton"));
}

TEST_F(KenoRoundTest, AutoSpinStopsAtAnEmptyPurseAndLeavesTheButtonAlive) {
  Enter("keno");
  Pick({1, 2});
  // Stakes and pays are whole multiples of kBet, so the extra 50 can't be spent and must be
  // exactly what is left at the end.
  SetBalance(2 * kBet + 50);
  HoldStart(1.6);
  // Wins prolong the run, hence the generous limit.
  WaitUntil([this] { return log.Saw("no more coins!"); }, 600);
  EXPECT_EQ(Coins(), 50);
  EXPECT_TRUE(Shows("Hold For Auto"));
  Wait(1);
  CloseDialogs();

  TapAndWait("StartButton");
  CloseDialogs();
  EXPECT_TRUE(Shows("Hold For Auto"));
  // Exactly one stake. The button must still work after the refusals, and the tap takes the purse
  // to 0.
  SetBalance(kBet);
  Tap("StartButton");
  EXPECT_EQ(Coins(), 0);
}

// A store that fails ends auto-spin at the next stake, which is refused without the out-of-coins prompt; the
// round under way is paid once writes work again, and nothing more is played meanwhile.
TEST_F(KenoRoundTest, AutoSpinStopsWhileTheGameCantSave) {
  Enter("keno");
  Pick({1, 2});
  HoldStart(1.6);
  // One round has to be complete before saving fails, so the limit of 2 below leaves room only for
  // the round under way.
  WaitUntil([this] { return RoundsPlayed() == 1; });
  FailSaves();
  Wait(20);
  EXPECT_TRUE(Has("SaveFailureNotice"));
  EXPECT_FALSE(log.Saw("no more coins!"));
  EXPECT_TRUE(Shows("Hold For Auto"));
  EXPECT_LE(RoundsPlayed(), 2);

  // The round that was charged as the store began to fail falls and is paid, and no other follows it.
  MendSaves();
  Wait(20);
  EXPECT_FALSE(Has("SaveFailureNotice"));
  EXPECT_EQ(Dialogs(), Names{});
  EXPECT_LE(RoundsPlayed(), 2);
  // The balance in storage has to catch up with the one in play once writes work again.
  EXPECT_EQ(std::get<std::int64_t>(host.preferences.stored.at("currency_lowBits")), Coins());
  EXPECT_FALSE(host.preferences.stored.contains("keno_waiting_round"));
  EXPECT_TRUE(CanTap("StartButton"));
}

TEST_F(KenoRoundTest, AutoSpinCanStartAgainAfterLeavingWithAnEmptyPurse) {
  Enter("keno");
  Pick({1, 2});
  SetBalance(0);
  HoldStart(1.6);
  Wait(1);
  CloseDialogs();
  SetBalance(kBet);
  Enter("keno");
  HoldStart(1.6);
  // The hold must stake the only credit, which it couldn't do if the refused auto-spin had left
  // its state behind.
  EXPECT_EQ(Coins(), 0);
}

TEST_F(KenoRoundTest, AHoldCutShortByLeavingNeverSpendsACoin) {
  constexpr PointerId kFinger = 1;
  Enter("keno");
  Pick(kSeven);
  const std::int64_t before = Coins();
  const Vec2 start = CenterOf("StartButton");
  for (const double held : {0.5, 1.4}) {  // The second would run out while the screen fades.
    SCOPED_TRACE(held);
    Input::Get().PointerDown(start, kFinger);
    Wait(held);
    TapAndWait("MenuButton");
    // The finger lifts only after the screen has been left, so the button can't count on seeing
    // the release.
    Input::Get().PointerUp(start, kFinger);
    Enter("keno");
    // Longer than a whole round, so a stray one would have reached the history by now.
    Wait(3);
    ASSERT_EQ(History().size(), 0u);
    ASSERT_EQ(Coins(), before);
  }
}

// Starts each test in the bonus game with seven picks and a bet of one credit, and works out from
// the recorded draws what the bonus should have paid.
class KenoBonusTest : public KenoTest {
 protected:
  void SetUp() override {
    KenoTest::SetUp();
    Enter("kenoBonus");
    Pick(kSeven);
  }
  static int Pay(const Draw& draw) { return kBonusPaysForSeven[Hits(kSeven, draw)]; }
  // The last ball has to hit and the round has to win: three hits including the last ball trigger
  // the bonus, two don't.
  static bool Triggers(const Draw& draw) { return Pay(draw) > 0 && kSeven.contains(draw.back()); }

  // From the bonus's trigger to its end. Gives the credits that the free rounds won.
  int WatchBonus() {
    EXPECT_TRUE(Shows("BONUS MODE WIN X2"));
    WaitUntil([this] { return Text("SpinsLeft") == "9"; });
    EXPECT_FALSE(CanTap("MenuButton"));
    WaitUntil([this] { return !Has("BonusPanel"); });
    int won = 0;
    // Adds up the plain table pays. The callers apply the factor of three.
    for (const Draw& draw : LastDraws(10)) won += Pay(draw);
    // The oldest of the last eleven draws is the paid round that set off the ten free ones.
    EXPECT_TRUE(Triggers(LastDraws(11).front()));
    return won;
  }
};

TEST_F(KenoBonusTest, ALastBallWinPlaysTenFreeRoundsThatCountThreeTimes) {
  while (true) {
    const std::int64_t before = Coins();
    Tap("StartButton");
    WaitUntil([this] { return CanTap("MenuButton") || Has("BonusPanel"); });
    const Draw draw = LastDraws(1).front();
    ASSERT_EQ(Has("BonusPanel"), Triggers(draw));
    // The triggering round is paid at the plain rate, and that pay is already in the balance when
    // the panel appears.
    ASSERT_EQ(Coins(), before + (Pay(draw) - 1) * kBet);
    if (Triggers(draw)) break;
  }
  const std::int64_t rounds = RoundsPlayed();
  // With an empty purse the free rounds can't be charged for, and the final balance is the bonus
  // winnings alone.
  SetBalance(0);
  StoreBetPerCredit(5000);
  const int won = WatchBonus();
  ASSERT_GT(won, 0) << "Choose a seed whose bonus wins something";
  // Table pays of 5 credits in total put 15 credits in the purse, while the readout below says
  // "BONUS WIN 10".
  EXPECT_EQ(Coins(), 3 * won * kBet);
  EXPECT_EQ(Text("Win"), fmt::format("BONUS WIN {}", 2 * won));
  EXPECT_EQ(RoundsPlayed(), rounds + 11);
  EXPECT_TRUE(CanTap("StartButton"));
}

TEST_F(KenoBonusTest, AutoSpinGoesOnWithAPaidRoundAfterTheBonus) {
  HoldStart(1.6);
  WaitUntil([this] { return Has("BonusPanel"); }, 600);
  const std::int64_t before = Coins();
  const int won = WatchBonus();
  Wait(1.5);  // The pause after the last free round, and part of the paid round that follows.
  // The -1 is the stake of the next paid round, which has been charged but not yet settled.
  EXPECT_EQ(Coins(), before + (3 * won - 1) * kBet);
  EXPECT_TRUE(Shows("Auto Active"));
}

}  // namespace
}  // namespace Dervanto
