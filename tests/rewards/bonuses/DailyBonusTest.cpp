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

  ExpectStoredTogether(kNextDailyBonusTimeKey);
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

}  // namespace
}  // namespace Dervanto
