// A clock set back, and then right again, moves no stored due time: what was collected stays collected, and
// what was due stays due.
#include <functional>

#include "rewards/bonuses/BonusTimers.h"
#include "rewards/offers/Deals.h"
#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

class ClockSetBackTest : public BonusTest {
 protected:
  struct Wait {
    const char* name;
    std::int64_t interval;
    std::function<std::int64_t()> left;
  };
  const Wait waits_[4] = {
      {"hourly", kHourlyTimer.seconds, [] { return SecondsLeft(kHourlyTimer); }},
      {"daily", kDailyTimer.seconds, [] { return SecondsLeft(kDailyTimer); }},
      {"speed-up", kSpeedUpTimer.seconds, [] { return SecondsLeft(kSpeedUpTimer); }},
      {"offer", deals::kSeconds, [] { return deals::SecondsLeft(deals::kNewPlayerTimerKey); }},
  };

  // All four waits, started within a minute of each other by a rated player: the daily wheel, the speed-up's
  // cooldown between two hourly collects, and an offer.
  // Each deadline that is stored (but the speed-up's "now") goes with its boot reading in one commit.
  void StartEveryWait() {
    host.preferences.stored = {{"app_rating", std::int64_t{4}}};
    host.preferences.onCommit = [](const PreferenceChanges& changes) {
      for (const char* key :
           {kNextHourlyBonusTimeKey, kNextDailyBonusTimeKey, kSpeedUpTimer.key, deals::kNewPlayerTimerKey}) {
        const auto deadline = changes.find(key);
        if (deadline == changes.end() || deadline->second == PreferenceValue("0")) continue;
        EXPECT_TRUE(changes.contains(std::string(key) + "_boot")) << key;
      }
    };
    Start();
    CollectTheDailyAndHourlyBonuses();
    Open("FirstTimeBuyerDialog");
    Step();
    TapAndWait("Close");
    host.preferences.onCommit = nullptr;
  }

  // The daily bonus, the hourly one, its speed-up and the hourly one again.
  void CollectTheDailyAndHourlyBonuses() {
    TapAndWait("DailyBonus");
    Tap("Spin");
    WaitUntil([&] { return CanTap("Collect"); });
    TapAndWait("Collect");
    TapAndWait("HourlyBonus", 3);
    WatchVideo("HourlyBonus");
    TapAndWait("HourlyBonus", 3);
  }
};

// Each wait is measured by the boot clock, whatever the wall clock is set to and however often the game
// restarts, and it never goes up. Only after a new boot does the wall clock count, with a wait no longer than
// its interval.
TEST_F(ClockSetBackTest, OnlyTimeThatPassesShortensAWait) {
  enum Kind { kSet, kPass, kRestart, kNewBoot };
  struct Move {
    Kind kind;
    double seconds = 0;
  };
  const struct {
    const char* moves;
    std::vector<Move> steps;
  } cases[] = {
      {"back 5 h, ahead 2 h, ahead 3 h", {{kSet, -5 * kHour}, {kSet, 2 * kHour}, {kSet, 3 * kHour}}},
      {"the same across restarts",
       {{kSet, -5 * kHour}, {kRestart}, {kSet, 2 * kHour}, {kRestart}, {kSet, 3 * kHour}, {kRestart}}},
      {"a day ahead, a restart, and back", {{kSet, kDay}, {kRestart}, {kSet, -kDay}}},
      {"a year ahead and back, then an hour passes",
       {{kSet, 365 * kDay}, {kSet, -365 * kDay}, {kPass, kHour}}},
      {"an hour passes, then 58 minutes back", {{kPass, kHour}, {kSet, -58 * 60}}},
      {"a year back, then a day passes", {{kSet, -365 * kDay}, {kRestart}, {kPass, kDay + 120}}},
      {"an hour passes, then a new boot", {{kPass, kHour}, {kNewBoot}}},
      {"5 h back, then a new boot", {{kSet, -5 * kHour}, {kNewBoot}}},
      {"5 h back, a new boot, 2 h ahead and an hour passes",
       {{kSet, -5 * kHour}, {kNewBoot}, {kSet, 2 * kHour}, {kPass, kHour}}},
      {"a day ahead, then a new boot", {{kSet, kDay}, {kNewBoot}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moves);
    Quit();
    StartEveryWait();
    // The time passed and how far the wall clock is off: now, and at the last new boot.
    double passed = 0, set = 0, setAtBoot = 0, passedAtBoot = 0;
    std::vector<std::int64_t> shown;
    for (const Wait& wait : waits_) shown.push_back(wait.left());
    for (const Move& move : c.steps) {
      switch (move.kind) {
        case kSet:
          SetClock(move.seconds);
          set += move.seconds;
          break;
        case kPass:
          MoveClock(move.seconds);
          passed += move.seconds;
          break;
        case kRestart:
          Restart();
          break;
        case kNewBoot:
          Quit();
          host.clock.NewBoot();
          Start();
          setAtBoot = set;
          passedAtBoot = passed;
          break;
      }
      Step();
      for (std::size_t i = 0; i < std::size(waits_); ++i) {
        if (move.kind != kNewBoot) {
          EXPECT_LE(waits_[i].left(), shown[i]) << waits_[i].name << " went up";
        }
        shown[i] = waits_[i].left();
      }
    }
    // Seconds, since the waits began, of game time in starts and dialogs.
    constexpr double kLeeway = 120;
    for (const Wait& wait : waits_) {
      const auto interval = static_cast<double>(wait.interval);
      // After a new boot, the wall clock tells the time left once, and nothing can make it more than the
      // interval; then it runs down with the time that passes.
      const double told = std::clamp(interval - passedAtBoot - setAtBoot, 0.0, interval);
      const double expected = std::max(0.0, told - (passed - passedAtBoot));
      EXPECT_NEAR(static_cast<double>(wait.left()), expected, kLeeway) << wait.name;
      EXPECT_EQ(wait.left() == 0, expected == 0) << wait.name;
    }
    EXPECT_EQ(Has("DailyBonus"), SecondsLeft(kDailyTimer) == 0);
    EXPECT_EQ(Text("HourlyBonus") == "COLLECT", SecondsLeft(kHourlyTimer) == 0);
  }
}

TEST_F(ClockSetBackTest, ChangesNoDueTimeForGood) {
  const struct Timer {
    const char* key;
    std::int64_t interval;
  } timers[] = {
      {kNextDailyBonusTimeKey, kDailyTimer.seconds},
      {kNextHourlyBonusTimeKey, kHourlyTimer.seconds},
      {kSpeedUpTimer.key, kSpeedUpTimer.seconds},
      {deals::kNewPlayerTimerKey, deals::kSeconds},
  };
  const struct {
    const char* clock;
    double setBack;
  } cases[] = {{"a year back", 365 * kDay}, {"25 hours back", 25 * kHour}, {"3 hours back", 3 * kHour}};

  for (const auto& c : cases) {
    Quit();
    host.preferences.stored = {{"app_rating", std::int64_t{4}}};
    Start();
    // At noon.
    CollectTheDailyAndHourlyBonuses();
    // At three, with the hourly bonus due again, an offer opens.
    MoveClock(3 * kHour);
    Open("FirstTimeBuyerDialog");
    Step();
    TapAndWait("Close");
    std::map<std::string, PreferenceValue> kept;
    for (const Timer& timer : timers) kept[timer.key] = host.preferences.stored.at(timer.key);

    // A start on the wrong clock, closed in good order, shortens every wait to its interval at most.
    SetClock(-c.setBack);
    Restart();
    for (const Timer& timer : timers)
      EXPECT_LE(SecondsUntilDeadline(timer.key, timer.interval), timer.interval);
    EXPECT_FALSE(Has("DailyBonus")) << c.clock;
    Quit();
    for (const Timer& timer : timers)
      EXPECT_EQ(host.preferences.stored.at(timer.key), kept[timer.key]) << c.clock << " " << timer.key;

    // Right again, ten minutes later.
    SetClock(c.setBack);
    MoveClock(600);
    Start();
    const auto left = [](const char* key) { return (*StoredTime(key) - UtcNow()) / kTicksPerSecond; };
    EXPECT_FALSE(Has("DailyBonus")) << c.clock;
    EXPECT_EQ(SecondsLeft(kDailyTimer), left(kNextDailyBonusTimeKey)) << c.clock;
    EXPECT_GT(SecondsLeft(kDailyTimer), 20 * 3600) << c.clock;
    EXPECT_EQ(Text("HourlyBonus"), "COLLECT") << c.clock;
    EXPECT_EQ(SecondsLeft(kSpeedUpTimer), left(kSpeedUpTimer.key)) << c.clock;
    EXPECT_GT(SecondsLeft(kSpeedUpTimer), 20 * 3600) << c.clock;
    EXPECT_EQ(deals::SecondsLeft(deals::kNewPlayerTimerKey), left(deals::kNewPlayerTimerKey)) << c.clock;
    EXPECT_GT(deals::SecondsLeft(deals::kNewPlayerTimerKey), 15 * 60) << c.clock;
  }
}

// A due time that can't be read was stored by a collect: it must not make that bonus due again.
TEST_F(ClockSetBackTest, ADamagedDueTimeWaitsItsWholeIntervalOnce) {
  for (const PreferenceValue& damage : {PreferenceValue("soon"), PreferenceValue(std::int64_t{7})}) {
    Quit();
    host.preferences.stored = {
        {"app_rating", std::int64_t{4}}, {kNextDailyBonusTimeKey, damage}, {kNextHourlyBonusTimeKey, damage}};
    log.Allow("Ignoring the bad stored value of next_");
    Start();
    EXPECT_FALSE(Has("DailyBonus"));
    EXPECT_NE(Text("HourlyBonus"), "COLLECT");
    EXPECT_GT(SecondsLeft(kDailyTimer), kDailyTimer.seconds - 60);
    EXPECT_GT(SecondsLeft(kHourlyTimer), kHourlyTimer.seconds - 60);
    // The wait runs down across a restart, and then the bonus is due.
    Quit();
    MoveClock(kHourlyTimer.seconds + 1);
    Start();
    EXPECT_EQ(Text("HourlyBonus"), "COLLECT");
  }
}

}  // namespace
}  // namespace Dervanto
