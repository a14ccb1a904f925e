#include "rewards/bonuses/DailyBonus.h"

#include "app/widgets/Wheel.h"
#include "rewards/bonuses/BonusTimers.h"
#include "rewards/bonuses/BonusWheels.h"
#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

class DailyBonusTest : public BonusTest {
 protected:
  std::int64_t Number(std::string_view label) { return std::stoll(Text(label)); }
  // Gives the total on offer.
  std::int64_t Spin() {
    TapAndWait("DailyBonus");
    Tap("Spin");
    WaitUntil([&] { return CanTap("Collect"); });
    return Number("Total/Amount");
  }
};

TEST_F(DailyBonusTest, PaysTheWheelTheFriendsAndTheStreakOnce) {
  host.preferences.stored["facebook_game_friend_count"] = std::int64_t{3};
  Start();
  TapAndWait("DailyBonus");
  TapAndWait("Close");
  const std::int64_t total = Spin();
  EXPECT_FALSE(CanTap("Close"));
  EXPECT_GE(Number("WheelValue"), 1000);
  EXPECT_EQ(Number("FriendValue"), 300);
  EXPECT_EQ(total, Number("WheelValue") + 300 + 100);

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
  host.clock.now = *StoredTime(kNextDailyBonusTimeKey);
  EXPECT_FALSE(DailyBonusManager::Instance()->isDailyBonusAvailable());
  Step();
  Spin();
  EXPECT_EQ(Number("StreakValue"), 2500);
  Tap("Collect");
  EXPECT_EQ(Prefs().GetInt("daily_bonus_streak"), 31);
}

TEST_F(DailyBonusTest, AnEarlyStopGivesOneResultWhichAVideoDoubles) {
  Start();
  TapAndWait("DailyBonus");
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
  KillAndStart();
  EXPECT_EQ(Coins(), kStartingCoins);
  ASSERT_EQ(Dialogs(), Names{"DailyBonusDialog"});
  EXPECT_TRUE(log.Saw("Showing the daily bonus still to collect"));
  WaitUntil([&] { return CanTap("Collect"); });
  EXPECT_FALSE(Has("Double"));
  Tap("Collect");
  EXPECT_EQ(Coins(), kStartingCoins + 2 * total);
}

TEST_F(DailyBonusTest, OffersNoDoublingWithoutAVideo) {
  host.data.files["services.json"] = R"({"ads":"silent"})";
  Start();
  const std::int64_t total = Spin();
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
    const int stops = log.Count("Result total");
    Tap("Spin");
    if (c.duringTheBreakdown) {
      WaitUntil([&] { return log.Count("Result total") > stops; });
      Wait(1);
    } else {
      WaitUntil([&] { return CanTap("Collect"); });
    }
    Prefs().SetInt("facebook_game_friend_count", 7);  // The stored result keeps the friends it counted.
    c.kill ? KillAndStart() : Restart();

    std::int64_t total = 0;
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
    EXPECT_EQ(Prefs().GetInt("daily_bonus_streak"), 1) << c.end;
  }
}

TEST_F(DailyBonusTest, ADamagedResultIsDroppedWithoutPaying) {
  const char* damaged[] = {
      "a win",
      R"({"spin":5000,"friends":0})",
      R"({"spin":-5000,"friends":0,"streak":100})",
      R"({"spin":99999999,"friends":0,"streak":100})",
      R"({"spin":5000,"friends":0,"streak":"lots"})",
  };
  for (const char* stored : damaged) {
    Quit();
    host.preferences.stored = {{"daily_bonus_result", std::string(stored)}};
    Start();
    StoreDeadline(kNextDailyBonusTimeKey, kDay);
    Restart();
    EXPECT_EQ(Dialogs(), Names{}) << stored;
    EXPECT_FALSE(Has("DailyBonus")) << stored;
    EXPECT_FALSE(Prefs().HasKey("daily_bonus_result")) << stored;
    EXPECT_EQ(Coins(), kStartingCoins) << stored;
  }
  EXPECT_EQ(log.Count("Dropping the damaged record of the daily bonus's result"), 5);
}

TEST_F(DailyBonusTest, NoClockLocksTheBonusForMoreThanADay) {
  const struct {
    const char* clock;
    double clockMove;
    double storedAhead;  // When not 0, replaces the collect's due time.
    bool due;
  } cases[] = {
      {"set back a day", -kDay, 0, false},
      {"set back a year", -365 * kDay, 0, false},
      {"set forward", 25 * kHour, 0, true},
      {"a due time stored far ahead", 0, 3000 * kDay, false},
  };
  for (const auto& c : cases) {
    Quit();
    host.preferences.stored.clear();
    Start();
    Spin();
    TapAndWait("Collect");
    if (c.storedAhead) StoreDeadline(kNextDailyBonusTimeKey, c.storedAhead);
    MoveClock(c.clockMove);
    Restart();
    EXPECT_EQ(Has("DailyBonus"), c.due) << c.clock;
    MoveClock(kDay + 1);
    Step();
    EXPECT_TRUE(CanTap("DailyBonus")) << c.clock;
  }
}

}  // namespace
}  // namespace Dervanto
