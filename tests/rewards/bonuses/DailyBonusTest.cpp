/*
 * Plays the daily bonus through its dialog and checks that a spin's outcome is drawn and stored at
 * the press and paid once, however the run goes on. The fixture reads amounts from labels, the
 * wedge from the wheel's angle and analytics events from the sandbox's file, so a test can compare
 * what the player sees with StoredDailyResult. Many tests spin, end the run with Restart, a quit
 * in good order, or with KillAndStart, which keeps only flushed preferences, and then collect the
 * result that comes back. The rest cover the streak, the odds, damaged records and the day's wait.
 */
#include "rewards/bonuses/DailyBonus.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/widgets/Wheel.h"
#include "platform/services/Ads.h"
#include "rewards/bonuses/BonusTimers.h"
#include "rewards/bonuses/BonusWheels.h"
#include "rewards/bonuses/DailyBonusResult.h"
#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

class DailyBonusTest : public BonusTest {
 protected:
  // std::stoll throws on a label that doesn't begin with a number, which fails the test. It stops
  // at the first character that is no digit, so a label with separators, such as 1,000, would read
  // as 1.
  std::int64_t Number(std::string_view label) { return std::stoll(Text(label)); }
  // Gives the total on offer.
  std::int64_t Spin() {
    TapAndWait("DailyBonus");
    Tap("Spin");
    // Collect becomes available only after the wheel has stopped and the sums have counted up, so
    // the total read next is final. The result is stored by then but not yet paid.
    WaitUntil([&] { return CanTap("Collect"); });
    return Number("Total/Amount");
  }
  // The wedge whose middle is nearest the pointer.
  int WedgeUnderPointer() {
    const auto* wheel = driver().Find("DailyBonusDialog")->GetInChildren<DailyBonusWheel>();
    const float wedge = 360.f / DailyBonusWheel::kWedgeCount;
    // The turn is measured from the wheel's angle at wedge 0 and rounded to whole wedges: 2.4
    // wedges give 2. Just short of a full circle the rounding gives kWedgeCount, which the
    // remainder turns back into 0.
    const float turn = WrapDegrees(wheel->object().transform.rotation - wheel->DefaultAngle);
    return static_cast<int>(std::lround(turn / wedge)) % DailyBonusWheel::kWedgeCount;
  }
  float WheelRotation() {
    return driver().Find("DailyBonusDialog")->GetInChildren<DailyBonusWheel>()->object().transform.rotation;
  }
  // The names of the analytics events received so far.
  Names Events() {
    Names names;
    // No file yet means no events yet, so the list is empty.
    std::istringstream file(host.data.Read("events.jsonl").value_or(""));
    for (std::string line; std::getline(file, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    return names;
  }
};

// The press draws the wedge and stores it with the day's mark in one flush, and only then does the wheel
// move, to stop on that wedge.
TEST_F(DailyBonusTest, TheWedgeIsStoredAtThePressBeforeTheWheelMovesAndItStopsThere) {
  Start();
  TapAndWait("DailyBonus");
  const float atRest = WheelRotation();
  std::vector<PreferenceChanges> commits;
  // From here each save fails as on a full disk: the hook notes the changes and throws instead of
  // letting them be stored.
  host.preferences.onCommit = [&](const PreferenceChanges& changes) {
    commits.push_back(changes);
    throw SaveError(SaveProblem::NoSpace, "no space left");
  };
  log.Allow("Could not save the preferences");
  Tap("Spin");
  // The result, the day's mark and the streak must share one commit. If they were split, a kill in
  // between could use up the day with no result to pay.
  ASSERT_EQ(commits.size(), 1u);
  for (const char* key : {"daily_bonus_result", "next_daily_bonus_time", "daily_bonus_streak"})
    EXPECT_TRUE(commits[0].contains(key)) << key;
  Wait(2);
  EXPECT_EQ(WheelRotation(), atRest) << "the wheel turned before its outcome was stored";

  // With the hook gone the flush succeeds, and the same press sets the wheel going without a
  // second tap.
  host.preferences.onCommit = nullptr;
  ASSERT_TRUE(Prefs().Flush());
  const auto drawn = StoredDailyResult();
  // Both are checked before use, since a record may lack its wedge, as one from an older run does.
  ASSERT_TRUE(drawn && drawn->wedge);
  Wait(0.5);
  EXPECT_NE(WheelRotation(), atRest);
  WaitUntil([&] { return CanTap("Collect"); });
  EXPECT_EQ(WedgeUnderPointer(), *drawn->wedge);
  EXPECT_EQ(Number("WheelValue"), DailyBonusWheel::PrizeAt(*drawn->wedge));
  EXPECT_EQ(Number("Total/Amount"), drawn->Total());
}

TEST_F(DailyBonusTest, ARestartAtAnyMomentOfTheSpinShowsItsWedgeAndPaysOnce) {
  // Seconds after the press, each tried once with a kill and once with a quit.
  for (const double moment : {0.5, 2.0, 3.2, 4.0}) {
    for (const bool kill : {true, false}) {
      Quit();
      host.preferences.stored.clear();
      Start();
      TapAndWait("DailyBonus");
      Tap("Spin");
      Wait(moment);
      // Taken before the run ends, as the outcome that the next start has to show.
      const auto drawn = StoredDailyResult();
      ASSERT_TRUE(drawn && drawn->wedge) << moment;
      kill ? KillAndStart() : Restart();

      ASSERT_EQ(Dialogs(), Names{"DailyBonusDialog"}) << moment << kill;
      EXPECT_FALSE(CanTap("Spin")) << moment << kill;
      // The wedge is under the pointer as soon as the dialog is back, before Collect is available,
      // and it is still there afterwards: the wheel isn't drawn again.
      EXPECT_EQ(WedgeUnderPointer(), *drawn->wedge) << moment << kill;
      WaitUntil([&] { return CanTap("Collect"); });
      EXPECT_EQ(WedgeUnderPointer(), *drawn->wedge) << moment << kill;
      EXPECT_EQ(Number("WheelValue"), drawn->spin) << moment << kill;
      EXPECT_EQ(Number("Total/Amount"), drawn->Total()) << moment << kill;
      PressTwice("Collect");
      Wait(1);
      EXPECT_EQ(Coins(), kStartingCoins + drawn->Total()) << moment << kill;
      // If the coins had been stored without the removal of the record, this start would bring the
      // dialog back to pay a second time.
      KillAndStart();
      EXPECT_EQ(Dialogs(), Names{}) << moment << kill;
      EXPECT_EQ(Coins(), kStartingCoins + drawn->Total()) << moment << kill;
    }
  }
}

// No event is sent for a doubled collect, whether or not a kill came between the video and the collect.
TEST_F(DailyBonusTest, AResumedDoublingShowsWhatItPaysAndReportsAsAnUnbrokenOne) {
  // Filled by the first pass, which has no kill, and compared with in the second. The order of the
  // loop matters, because the killed pass has nothing else to compare with.
  std::optional<Names> unbroken;
  for (const bool killed : {false, true}) {
    Quit();
    host.preferences.stored = {{"facebook_game_friend_count", std::int64_t{3}}};
    // The file outlives a quit, so each pass begins with an empty one.
    host.data.files.erase("events.jsonl");
    Start();
    const std::int64_t total = Spin();
    const std::size_t before = Events().size();
    Tap("Double");
    WaitUntil([&] { return CanTap("Confirm"); });
    Tap("Confirm");
    Names sent;
    if (killed) {
      // Kept in a copy that ends at the kill, because the next start adds events of its own to the
      // same file.
      const Names beforeTheKill = Events();
      KillAndStart();
      const std::size_t started = Events().size();
      WaitUntil([&] { return CanTap("Collect"); });
      // After a kill the doubled result waits for a Collect, while in the unbroken run the end of
      // the video pays and closes the dialog. The player must therefore see here both the doubled
      // amount and the mark that explains it.
      EXPECT_EQ(Number("Total/Amount"), 2 * total);
      EXPECT_TRUE(Has("Doubled"));
      Tap("Collect");
      Wait(1);
      // Joins what was sent from the Double tap to the kill with what was sent once the new run
      // had settled. The start's own events lie between the two and are left out, as the unbroken
      // run has none there.
      sent.assign(beforeTheKill.begin() + before, beforeTheKill.end());
      const Names afterTheStart = Events();
      sent.insert(sent.end(), afterTheStart.begin() + started, afterTheStart.end());
    } else {
      Wait(1);
      const Names all = Events();
      sent.assign(all.begin() + before, all.end());
      unbroken = sent;
    }
    EXPECT_EQ(Coins(), kStartingCoins + 2 * total) << killed;
    EXPECT_EQ(Dialogs(), Names{}) << killed;
    EXPECT_EQ(sent, *unbroken) << killed;
  }
}

TEST_F(DailyBonusTest, PaysTheWheelTheFriendsAndTheStreakOnce) {
  host.preferences.stored["facebook_game_friend_count"] = std::int64_t{3};
  Start();
  // Closing the dialog before a spin uses up nothing, so Spin can open it again. After the spin
  // Close is no longer available.
  TapAndWait("DailyBonus");
  TapAndWait("Close");
  const std::int64_t total = Spin();
  EXPECT_FALSE(CanTap("Close"));
  EXPECT_GE(Number("WheelValue"), 1000);
  EXPECT_EQ(Number("FriendValue"), 300);
  // Three friends add 300 and the first day of a streak adds 100, so a wheel prize of 5000 would
  // make 5400.
  EXPECT_EQ(total, Number("WheelValue") + 300 + 100);

  // Coins stored while the record stays would be paid again after a kill; a record removed without
  // the coins would lose the win.
  ExpectStoredTogether("daily_bonus_result");
  PressTwice("Collect");
  Wait(1);
  EXPECT_EQ(Coins(), kStartingCoins + total);
  EXPECT_EQ(Prefs().GetInt("daily_bonus_streak"), 1);
  EXPECT_EQ(Dialogs(), Names{});
  EXPECT_FALSE(Has("DailyBonus"));
}

TEST_F(DailyBonusTest, TheStreakLastsWhileNoDayIsMissed) {
  Start();
  // The hours count from the visit before. Gaps of 30 and 47.9 hours miss no day and add 100 each;
  // 49 hours is more than two days, so the streak begins again at 100.
  const struct {
    double hoursLater;
    int paid;
  } visits[] = {{0, 100}, {30, 200}, {47.9, 300}, {49, 100}};
  for (const auto& visit : visits) {
    MoveClock(visit.hoursLater * kHour);
    Step();
    Spin();
    EXPECT_EQ(Number("StreakValue"), visit.paid) << visit.hoursLater;
    TapAndWait("Collect");
  }

  Prefs().SetInt("daily_bonus_streak", 30);
  // Moves the clock exactly onto the stored due time. The bonus is not available at that instant,
  // but it is after the next Step.
  MoveClock(static_cast<double>(*StoredTime(kNextDailyBonusTimeKey) - host.clock.now) / kTicksPerSecond);
  EXPECT_FALSE(DailyBonusManager::Instance()->isDailyBonusAvailable());
  Step();
  Spin();
  // The streak's pay has a ceiling: at 100 a day the 31st day would give 3100, but it gives 2500,
  // although the stored count goes on to 31.
  EXPECT_EQ(Number("StreakValue"), 2500);
  Tap("Collect");
  EXPECT_EQ(Prefs().GetInt("daily_bonus_streak"), 31);
}

TEST_F(DailyBonusTest, AnEarlyStopGivesOneResultWhichAVideoDoubles) {
  Start();
  TapAndWait("DailyBonus");
  // Neither the second press nor the early stop may draw again: one logged total and a streak of 1
  // show that there was a single result.
  PressTwice("Spin");
  Tap("Stop");
  WaitUntil([&] { return CanTap("Double"); });
  const std::int64_t total = Number("Total/Amount");
  WatchVideo("Double");
  EXPECT_EQ(log.Count("Result total"), 1);
  EXPECT_EQ(Coins(), kStartingCoins + 2 * total);
  EXPECT_EQ(Prefs().GetInt("daily_bonus_streak"), 1);
  EXPECT_EQ(Dialogs(), Names{});
}

// The doubling is saved as the video's reward is reported, before the short delay that pays it.
TEST_F(DailyBonusTest, ADoublingOutlivesAKillInTheVideosDelay) {
  Start();
  const std::int64_t total = Spin();
  Tap("Double");
  WaitUntil([&] { return CanTap("Confirm"); });
  Tap("Confirm");
  // The next video may load in that delay: a result already doubled is not offered for doubling again.
  Service<services::Ads>()->video.availabilityChanged.Emit(true);
  EXPECT_FALSE(CanTap("Double"));
  KillAndStart();
  // The reward had been reported but not paid when the kill came, so the balance is unchanged and
  // the doubled result comes back to be collected.
  EXPECT_EQ(Coins(), kStartingCoins);
  ASSERT_EQ(Dialogs(), Names{"DailyBonusDialog"});
  EXPECT_TRUE(log.Saw("Showing the daily bonus still to collect"));
  WaitUntil([&] { return CanTap("Collect"); });
  // The stored result is already doubled, so no second doubling is offered and Collect pays twice
  // the first total.
  EXPECT_FALSE(Has("Double"));
  Tap("Collect");
  EXPECT_EQ(Coins(), kStartingCoins + 2 * total);
}

// A result that waited over a restart offers what it offered before: the videos that double it are loaded
// only after the start that shows it.
TEST_F(DailyBonusTest, AResultThatWaitedOffersItsDoublingAgain) {
  for (const bool kill : {false, true}) {
    SCOPED_TRACE(kill ? "killed" : "quit");
    Quit();
    host.preferences.stored.clear();
    Start();
    const std::int64_t total = Spin();
    ASSERT_TRUE(CanTap("Double"));
    kill ? KillAndStart() : Restart();
    ASSERT_EQ(Dialogs(), Names{"DailyBonusDialog"});
    WaitUntil([&] { return CanTap("Collect"); });
    EXPECT_TRUE(CanTap("Double"));
    WatchVideo("Double");
    // The total was read before the run ended, so this also shows that the record came back with
    // the same amounts.
    EXPECT_EQ(Coins(), kStartingCoins + 2 * total);
  }
}

TEST_F(DailyBonusTest, OffersNoDoublingWithoutAVideo) {
  host.data.files["services.json"] = R"({"ads":"silent"})";
  Start();
  const std::int64_t total = Spin();
  // Without a video ready the button is absent altogether, and Collect pays the single total.
  EXPECT_FALSE(Has("Double"));
  Tap("Collect");
  EXPECT_EQ(Coins(), kStartingCoins + total);
}

TEST_F(DailyBonusTest, TheWheelsDrawAtTheirOdds) {
  Start();
  Object& place = Root().AddChild("Wheels");
  WheelBonusCore& daily = AddWheel<DailyBonusWheel>(place, DailyBonusWheel::kWedgeCount, At(0, 0));
  WheelBonusCore& weighted = AddWheel<ZorbelBonusWheel>(place, ZorbelBonusWheel::kWedgeCount, At(0, 0));
  Step(3);
  // Gives the average prize over 40,000 draws. The error of such a mean shrinks with the root of
  // the draws, here 200. The 62 allowed for the daily wheel is four times 15.5, which fits prizes
  // that spread by about 3,100 around their mean; the 10 for the other wheel fits about 500. Fewer
  // draws would need wider limits. An index outside wheelValues makes at() throw.
  const auto mean = [](WheelBonusCore& wheel) {
    constexpr int kDraws = 40'000;
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) sum += wheel.wheelValues.at(wheel.GetResultWedge());
    return sum / kDraws;
  };
  // Four standard errors.
  EXPECT_NEAR(mean(daily), 5199.9, 62);
  EXPECT_NEAR(mean(weighted), 515.06, 10);
  EXPECT_EQ(weighted.GetWedge(9)->GetInChildren<Label>()->text(), "4000");
}

// The stop marks the day's spin as used, so however the run ends the next start shows the same result, and
// it is paid once.
TEST_F(DailyBonusTest, AResultLeftUncollectedComesBackAndPaysOnce) {
  const struct {
    const char* end;
    bool kill;
    bool duringTheBreakdown;
  } cases[] = {
      {"a quit", false, false},
      {"a kill", true, false},
      {"a kill while it counts up", true, true},
  };
  for (const auto& c : cases) {
    Quit();
    host.preferences.stored = {{"facebook_game_friend_count", std::int64_t{3}}};
    Start();
    TapAndWait("DailyBonus");
    // The log runs on through all the cases, so the wait below looks for one line more than before
    // this spin. From the second case on, waiting for any such line would end at once.
    const int stops = log.Count("Result total");
    Tap("Spin");
    if (c.duringTheBreakdown) {
      WaitUntil([&] { return log.Count("Result total") > stops; });
      // A second after the wheel's result is logged the sums are still counting up, which is when
      // this case kills the run.
      Wait(1);
    } else {
      WaitUntil([&] { return CanTap("Collect"); });
    }
    Prefs().SetInt("facebook_game_friend_count", 7);  // The stored result keeps the friends it counted.
    c.kill ? KillAndStart() : Restart();

    std::int64_t total = 0;
    // The result has to survive two starts: the one above and another after a kill with the dialog
    // open. The first round notes the total and the second must show the same. Only the first
    // round kills, so the loop ends with the dialog ready for Collect.
    for (int restart = 0; restart < 2; ++restart) {
      ASSERT_EQ(Dialogs(), Names{"DailyBonusDialog"}) << c.end;
      EXPECT_FALSE(CanTap("Spin")) << c.end;
      WaitUntil([&] { return CanTap("Collect"); });
      EXPECT_EQ(Number("FriendValue"), 300) << c.end;
      EXPECT_EQ(Number("StreakValue"), 100) << c.end;
      if (restart == 0) total = Number("Total/Amount");
      EXPECT_EQ(Number("Total/Amount"), total) << c.end;
      EXPECT_EQ(Coins(), kStartingCoins) << c.end;
      if (restart == 0) KillAndStart();
    }
    PressTwice("Collect");
    Wait(1);
    EXPECT_EQ(Coins(), kStartingCoins + total) << c.end;
    Restart();
    EXPECT_EQ(Dialogs(), Names{}) << c.end;
    EXPECT_FALSE(Has("DailyBonus")) << c.end;
    EXPECT_EQ(Coins(), kStartingCoins + total) << c.end;
    // Showing the result again is not another day's spin, so the streak stays at 1.
    EXPECT_EQ(Prefs().GetInt("daily_bonus_streak"), 1) << c.end;
  }
}

TEST_F(DailyBonusTest, ADamagedResultIsDroppedWithoutPaying) {
  // Besides the text that isn't JSON, these records have a missing streak, a negative or huge
  // spin, a word for a number, a wedge that doesn't match its spin or a wedge given as a string.
  // The 10000 without a wedge is refused, while the 7500 in the next test is accepted.
  const char* damaged[] = {
      "a win",
      R"({"spin":5000,"friends":0})",
      R"({"spin":-5000,"friends":0,"streak":100})",
      R"({"spin":99999999,"friends":0,"streak":100})",
      R"({"spin":5000,"friends":0,"streak":"lots"})",
      R"({"spin":10000,"friends":0,"streak":100})",
      R"({"wedge":2,"spin":9999,"friends":0,"streak":100})",
      R"({"wedge":10,"spin":5000,"friends":0,"streak":100})",
      R"({"wedge":"2","spin":5000,"friends":0,"streak":100})",
  };
  for (const char* stored : damaged) {
    Quit();
    host.preferences.stored = {{"daily_bonus_result", std::string(stored)}};
    Start();
    // The first Start has already dropped the record. The deadline stands in for the one that a
    // real spin stores, so that the wheel isn't offered again, and the restart shows that the
    // notice comes back while nobody has closed it.
    StoreDeadline(kNextDailyBonusTimeKey, kDay);
    Restart();
    // The player is told, until the notice is closed.
    EXPECT_EQ(Dialogs(), Names{"GenericDialog"}) << stored;
    EXPECT_TRUE(Shows("The daily bonus that you spun could not be read, so it could not be paid.")) << stored;
    TapAndWait("Close");
    EXPECT_FALSE(Has("DailyBonus")) << stored;
    EXPECT_FALSE(Prefs().HasKey("daily_bonus_result")) << stored;
    EXPECT_EQ(Coins(), kStartingCoins) << stored;
  }
  // One line for each record, although each went through two starts: the restart finds nothing
  // left to drop.
  EXPECT_EQ(log.Count("Dropping the damaged record of the daily bonus's result"), std::ssize(damaged));
}

TEST_F(DailyBonusTest, AResultThatAnOlderRunLeftWithoutItsWedgeIsPaid) {
  host.preferences.stored = {
      {"daily_bonus_result", std::string(R"({"spin":7500,"friends":0,"streak":100})")}};
  Start();
  ASSERT_EQ(Dialogs(), Names{"DailyBonusDialog"});
  WaitUntil([&] { return CanTap("Collect"); });
  // The wedge may be missing as long as the amounts can be read: 7500 + 0 + 100.
  EXPECT_EQ(Number("Total/Amount"), 7600);
  Tap("Collect");
  EXPECT_EQ(Coins(), kStartingCoins + 7600);
}

// A clock set back leaves the day's wait as it was, and a due time stored too far ahead waits a day at most.
TEST_F(DailyBonusTest, NoClockLocksTheBonusForMoreThanADayWhileItReadsWrong) {
  const struct {
    const char* clock;
    double clockMove;
    double storedAhead;  // When not 0, replaces the collect's due time.
    bool due;
    int daysToDue;
  } cases[] = {
      {"set back a day", -kDay, 0, false, 1},
      {"set back a year", -365 * kDay, 0, false, 1},
      {"set forward", 25 * kHour, 0, true, 0},
      {"a due time stored far ahead", 0, 3000 * kDay, false, 1},
  };
  for (const auto& c : cases) {
    Quit();
    host.preferences.stored.clear();
    Start();
    Spin();
    TapAndWait("Collect");
    // Replaces the due time that the collect has just stored. The 3000 days must be cut to the
    // bonus's own interval, so the button is back after a day and a second.
    if (c.storedAhead) StoreDeadline(kNextDailyBonusTimeKey, c.storedAhead);
    MoveClock(c.clockMove);
    Restart();
    EXPECT_EQ(Has("DailyBonus"), c.due) << c.clock;
    MoveClock(kDay + 1);
    Step();
    EXPECT_EQ(CanTap("DailyBonus"), c.daysToDue <= 1) << c.clock;
    MoveClock(kDay);
    Step();
    EXPECT_TRUE(CanTap("DailyBonus")) << c.clock;
  }
}

}  // namespace
}  // namespace Dervanto
