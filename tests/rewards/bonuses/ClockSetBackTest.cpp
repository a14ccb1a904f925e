// A clock set back, and then right again, moves no stored due time: what was collected stays collected, and
// what was due stays due.
#include "rewards/bonuses/BonusTimers.h"
#include "rewards/offers/Deals.h"
#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

using ClockSetBackTest = BonusTest;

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
    // At noon: the daily bonus, the hourly one, its speed-up and the hourly one again.
    TapAndWait("DailyBonus");
    Tap("Spin");
    WaitUntil([&] { return CanTap("Collect"); });
    TapAndWait("Collect");
    TapAndWait("HourlyBonus", 3);
    WatchVideo("HourlyBonus");
    TapAndWait("HourlyBonus", 3);
    // At three, with the hourly bonus due again, an offer opens.
    MoveClock(3 * kHour);
    Open("FirstTimeBuyerDialog");
    Step();
    TapAndWait("Close");
    std::map<std::string, PreferenceValue> kept;
    for (const Timer& timer : timers) kept[timer.key] = host.preferences.stored.at(timer.key);

    // A start on the wrong clock, closed in good order, shortens every wait to its interval at most.
    MoveClock(-c.setBack);
    Restart();
    for (const Timer& timer : timers)
      EXPECT_LE(SecondsUntilDeadline(timer.key, timer.interval), timer.interval);
    EXPECT_FALSE(Has("DailyBonus")) << c.clock;
    Quit();
    for (const Timer& timer : timers)
      EXPECT_EQ(host.preferences.stored.at(timer.key), kept[timer.key]) << c.clock << " " << timer.key;

    // Right again, ten minutes later.
    MoveClock(c.setBack + 600);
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
