/*
 * Plays the hourly bonus through taps on the lobby button and its dialogs, then compares coins,
 * button text, lobby state and stored preferences with what each step should leave. A collect
 * starts a two-hour timer at once, while its coins land only later, and many tests quit or kill
 * the game inside that gap. The host's preferences, clock and log outlast the game, so a test can
 * seed or empty the store while nothing runs and see what the next start makes of it. The last
 * test checks the countdown text alone.
 */
#include "rewards/bonuses/HourlyBonus.h"

#include "rewards/Countdown.h"
#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

using State = BonusSystem::BonusState;

class HourlyBonusTest : public BonusTest {
 protected:
  State LobbyState() { return FindByType<BonusSystem>()->currentState(); }
  // Presses Collect twice and compares the whole list of dialogs, so a second press that opened
  // another dialog would fail here.
  void OpenDoubleDialog() {
    Open("BonusReadyDialog");
    PressTwice("Collect");
    Wait(1);
    ASSERT_EQ(Dialogs(), Names{"DoubleBonusDialog"});
  }
};

TEST_F(HourlyBonusTest, PaysOnceAndAgainAfterTwoHours) {
  Start();
  int claims = 0;
  BonusSystem::onHourlyBonusClaimed().Subscribe(Root(), [&] { ++claims; });
  EXPECT_EQ(Text("HourlyBonus"), "COLLECT");
  // The second tap meets a timer that is already running, so it must neither pay nor count as a
  // claim.
  Tap("HourlyBonus");
  Tap("HourlyBonus");
  EXPECT_EQ(Text("HourlyBonus"), "01:59:59");
  EXPECT_EQ(Coins(), kStartingCoins) << "the coins are still in flight";
  Wait(3);
  EXPECT_EQ(Coins(), kStartingCoins + 200);
  EXPECT_EQ(claims, 1);

  Quit();
  // With the 3 s waited above, this leaves about 17 s of the two hours. The next tap therefore
  // comes too early and pays nothing, and its 17 s wait brings the button back to COLLECT.
  MoveClock(2 * kHour - 20);
  Start();
  TapAndWait("HourlyBonus", 17);
  EXPECT_EQ(Coins(), kStartingCoins + 200);
  EXPECT_EQ(Text("HourlyBonus"), "COLLECT");
  Tap("HourlyBonus");
  Restart();
  EXPECT_EQ(Coins(), kStartingCoins + 400) << "quitting must not lose coins in flight";
}

TEST_F(HourlyBonusTest, TheFirstCollectFixesTheAmount) {
  // The restart moves the first case on to visit 31, where a first collect would pay 5000. The
  // total of 2 * 200 shows that the second collect keeps the amount of the first.
  for (const auto& [session, amount] : {std::pair{30, 200}, {31, 5000}}) {
    // The store is emptied only after the last pass's game has quit, so nothing saved on the way
    // out reaches this pass.
    Quit();
    host.preferences.stored.clear();
    StartVisit(session);
    PressTwice("HourlyBonus");
    MoveClock(2 * kHour);
    Restart();
    TapAndWait("HourlyBonus", 3);
    EXPECT_EQ(Coins(), kStartingCoins + 2 * amount) << session;
  }
}

TEST_F(HourlyBonusTest, AsksForAReviewFromTheThirdVisitWhileTheTimerRuns) {
  StartVisit(2);
  Tap("HourlyBonus");
  // This state does not mean that the bonus is due, as the timer has just started. The lobby also
  // rests in it when it has neither a review nor a speed-up to offer.
  EXPECT_EQ(LobbyState(), State::ReadyToCollect);
  Restart();
  EXPECT_EQ(LobbyState(), State::WaitingForReview);

  MoveClock(2 * kHour);
  Step(2);
  EXPECT_EQ(LobbyState(), State::ReadyToCollect);
  TapAndWait("HourlyBonus", 3);
  // The timer runs again, so this tap opens the review dialog and pays nothing: the coins stay at
  // two collects, 400.
  TapAndWait("HourlyBonus");
  EXPECT_EQ(Dialogs(), Names{"ReviewPrePromtDialog"});
  EXPECT_EQ(Coins(), kStartingCoins + 400);

  Prefs().SetInt("app_rating", 5);
  TapAndWait("Close");
  EXPECT_EQ(LobbyState(), State::PromptSpeedup);
}

TEST_F(HourlyBonusTest, StopsAskingForAReviewThatWasGivenElsewhere) {
  StartVisit(7);
  Tap("HourlyBonus");
  EXPECT_EQ(LobbyState(), State::WaitingForReview);
  Prefs().SetInt("app_rating", 5);
  // One step is enough for the lobby to notice the rating, without a tap or a restart.
  Step();
  EXPECT_EQ(LobbyState(), State::PromptSpeedup);
}

TEST_F(HourlyBonusTest, APlayerWhoRatedMaySkipTheWaitOnceADay) {
  host.preferences.stored["app_rating"] = std::int64_t{4};
  Start();
  EXPECT_EQ(LobbyState(), State::ReadyToCollect) << "a ready bonus comes before the speed-up";
  Tap("HourlyBonus");
  EXPECT_EQ(LobbyState(), State::PromptSpeedup);

  // The video ends the wait but pays nothing itself. The collect that follows brings the second
  // 200.
  WatchVideo("HourlyBonus");
  EXPECT_EQ(Text("HourlyBonus"), "COLLECT");
  TapAndWait("HourlyBonus", 3);
  EXPECT_EQ(Coins(), kStartingCoins + 400);
  EXPECT_EQ(LobbyState(), State::ReadyToCollect);

  // A day ends both the two-hour timer and the speed-up's cooldown, so the tap collects and the
  // new wait can be skipped again.
  MoveClock(kDay);
  Step();
  Tap("HourlyBonus");
  EXPECT_EQ(LobbyState(), State::PromptSpeedup);
}

TEST_F(HourlyBonusTest, TheGamesReminderLeadsToADoubleDialogThatPaysOnce) {
  Start();
  TapAndWait("keno", 3);
  EXPECT_TRUE(Shows("Your 200 Coins are ready to collect!"));
  TapAndWait("Collect");
  EXPECT_EQ(Dialogs(), Names{"DoubleBonusDialog"});
  EXPECT_TRUE(Shows("200 Chips!"));
  EXPECT_FALSE(CanTap("Close"));

  // Cancelling the video leaves the bonus unpaid and the dialog open, so Collect still pays the
  // plain 200, once for both presses.
  TapAndWait("Double", 2);
  TapAndWait("Cancel");
  PressTwice("Collect");
  Restart(0.1);
  EXPECT_EQ(Coins(), kStartingCoins + 200);
  log.Allow("RetreiveHitHistory has no key");
}

TEST_F(HourlyBonusTest, AVideoDoublesItAndQuittingPaysThePlainAmount) {
  Start();
  OpenDoubleDialog();
  WatchVideo("Double");
  EXPECT_EQ(Dialogs(), Names{});
  EXPECT_EQ(Coins(), kStartingCoins + 400);

  MoveClock(2 * kHour);
  OpenDoubleDialog();
  // The dialog is still open here, so the bonus is owed but not doubled: 400 from before and 200
  // now.
  Restart();
  EXPECT_EQ(Coins(), kStartingCoins + 600);
}

TEST_F(HourlyBonusTest, BadStoredValuesAndAWildClockDoNoHarm) {
  host.preferences.stored["next_hourly_bonus_time"] = "soon";
  host.preferences.stored["next_daily_bonus_time"] = "-3";
  // A negative override is never paid: the collect below adds the usual 200.
  host.preferences.stored["hourly_bonus_override"] = std::int64_t{-50};
  host.preferences.stored["speed_up_cooldown_time"] = "later";
  Start();
  // Due times that can't be read were stored by collects: neither bonus is due again before its interval.
  EXPECT_FALSE(CanTap("DailyBonus"));
  TapAndWait("HourlyBonus", 3);
  EXPECT_EQ(Coins(), kStartingCoins);
  MoveClock(2 * kHour);
  Step(2);
  TapAndWait("HourlyBonus", 3);
  EXPECT_EQ(Coins(), kStartingCoins + 200);
  // A speed-up cooldown that can't be read is still running: the collect does not end it.
  EXPECT_EQ(host.preferences.stored.at("speed_up_cooldown_time"), PreferenceValue("later"));
  EXPECT_EQ(log.Count("Ignoring the bad stored value"), 3);

  // The jumps add up: the first goes back 1e12 seconds and must leave a running timer, and the
  // second returns to about the present, by when that timer is long over.
  for (const double jump : {-1e12, 1e12}) {
    MoveClock(jump);
    Pause();
    Resume();
    Step(2);
    EXPECT_EQ(Text("HourlyBonus") == "COLLECT", jump > 0);
  }
}

// Whenever the run ends, the bonus is paid once, and the restarted timer is not a second chance.
TEST_F(HourlyBonusTest, AKillLeavesWhatItInterruptedToTheNextStart) {
  const struct {
    const char* moment;
    double secondsAfterCollect;  // The pick-ups land at about 1.45 s.
    bool viaDoubleDialog;
    // Coins that the next start still has to pay; 0 once the pick-ups have landed.
    int owedAtTheKill;
  } cases[] = {
      {"as the pick-ups hop", 0.2, false, 200},
      {"as they fly", 1.2, false, 200},
      {"after they landed", 3, false, 0},
      {"with the double dialog open", 0, true, 200},
  };
  int owedSoFar = 0;
  for (const auto& c : cases) {
    Quit();
    host.preferences.stored.clear();
    Start();
    if (c.viaDoubleDialog) {
      OpenDoubleDialog();
    } else {
      Tap("HourlyBonus");
    }
    Wait(c.secondsAfterCollect);
    KillAndStart(0.5);
    EXPECT_EQ(Coins(), kStartingCoins + 200) << c.moment;
    // The comparison binds before +=, so this adds 1 for a case that owes coins and 0 otherwise.
    // The log is not cleared between cases, and the expected counts run 1, 2, 2, 3.
    EXPECT_EQ(log.Count("Paid 200 coins still owed for hourly_bonus"), owedSoFar += c.owedAtTheKill > 0)
        << c.moment;
    EXPECT_NE(Text("HourlyBonus"), "COLLECT") << c.moment;
    // A second kill shows that the debt was settled for good and is not paid at each start.
    KillAndStart();
    EXPECT_EQ(Coins(), kStartingCoins + 200) << c.moment;
  }
}

TEST_F(HourlyBonusTest, NoClockLocksTheBonusForMoreThanTwoHours) {
  const struct {
    const char* clock;
    double clockMove;
    double storedAhead;  // When not 0, replaces the collect's deadline.
    const char* shown;   // Hours and minutes.
  } cases[] = {
      {"set back a day", -kDay, 0, "01:59"},
      {"set forward", 3 * kHour, 0, "COLLE"},
      {"a deadline stored far ahead", 0, 3000 * kDay, "01:59"},
  };
  for (const auto& c : cases) {
    Quit();
    host.preferences.stored.clear();
    Start();
    TapAndWait("HourlyBonus", 3);
    // This must follow the collect, which stores a deadline of its own.
    if (c.storedAhead) StoreDeadline(kNextHourlyBonusTimeKey, c.storedAhead);
    MoveClock(c.clockMove);
    // With the clock set back a day, the stored deadline is almost 26 hours away, yet the button
    // may show no more than the two-hour interval.
    Restart();
    EXPECT_EQ(Text("HourlyBonus").substr(0, 5), c.shown) << c.clock;
    MoveClock(2 * kHour);
    Step();
    EXPECT_EQ(Text("HourlyBonus"), "COLLECT") << c.clock;
  }
}

TEST_F(HourlyBonusTest, TheSpeedUpIsOfferedADayAfterTheLastOneWhateverTheClock) {
  host.preferences.stored["app_rating"] = std::int64_t{4};
  Start();
  Tap("HourlyBonus");
  WatchVideo("HourlyBonus");
  // The end of the cooldown now lies about 31 days ahead, but the offer has to return after one
  // day.
  MoveClock(-30 * kDay);
  Restart();
  Tap("HourlyBonus");
  EXPECT_EQ(LobbyState(), State::ReadyToCollect);
  MoveClock(kDay);
  Restart();
  Tap("HourlyBonus");
  EXPECT_EQ(LobbyState(), State::PromptSpeedup);
}

// What a video earns is saved as its reward is reported, before the short delay that pays it.
TEST_F(HourlyBonusTest, AVideosRewardOutlivesAKillInItsDelay) {
  host.preferences.stored["app_rating"] = std::int64_t{4};
  Start();
  OpenDoubleDialog();
  Tap("Double");
  WaitUntil([&] { return CanTap("Confirm"); });
  Tap("Confirm");
  Kill();
  log.Allow("still owed");
  Start();
  EXPECT_EQ(Coins(), kStartingCoins + 400);

  // Taps only if the speed-up is not on offer yet, since a tap on the offer would already start
  // the video.
  if (LobbyState() != State::PromptSpeedup) Tap("HourlyBonus");
  ASSERT_EQ(LobbyState(), State::PromptSpeedup);
  Tap("HourlyBonus");
  WaitUntil([&] { return CanTap("Confirm"); });
  Tap("Confirm");
  Kill();
  Start();
  EXPECT_EQ(Text("HourlyBonus"), "COLLECT");
}

TEST(CountdownTest, ShowsTheDaysOfALongWait) {
  // The day part appears from 86,400 s on. 200,000 s is 2 days (172,800) and 27,200 s, which is 7
  // h, 33 min and 20 s.
  const std::pair<std::int64_t, const char*> cases[] = {{0, "00:00:00"},
                                                        {7199, "01:59:59"},
                                                        {86'399, "23:59:59"},
                                                        {86'400, "1d 00:00:00"},
                                                        {200'000, "2d 07:33:20"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(TimeLeftText(seconds), shown) << seconds;
}

}  // namespace
}  // namespace Dervanto
