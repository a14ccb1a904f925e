#include "rewards/bonuses/HourlyBonus.h"

#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

using State = BonusSystem::BonusState;

class HourlyBonusTest : public BonusTest {
 protected:
  State LobbyState() { return FindByType<BonusSystem>()->currentState(); }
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
  Tap("HourlyBonus");
  Tap("HourlyBonus");
  EXPECT_EQ(Text("HourlyBonus"), "01:59:59");
  EXPECT_EQ(Coins(), kStartingCoins) << "the coins are still in flight";
  Wait(3);
  EXPECT_EQ(Coins(), kStartingCoins + 200);
  EXPECT_EQ(claims, 1);

  Quit();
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
  for (const auto& [session, amount] : {std::pair{30, 200}, {31, 5000}}) {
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
  EXPECT_EQ(LobbyState(), State::ReadyToCollect);
  Restart();
  EXPECT_EQ(LobbyState(), State::WaitingForReview);

  MoveClock(2 * kHour);
  Step(2);
  EXPECT_EQ(LobbyState(), State::ReadyToCollect);
  TapAndWait("HourlyBonus", 3);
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
  Step();
  EXPECT_EQ(LobbyState(), State::PromptSpeedup);
}

TEST_F(HourlyBonusTest, APlayerWhoRatedMaySkipTheWaitOnceADay) {
  host.preferences.stored["app_rating"] = std::int64_t{4};
  Start();
  EXPECT_EQ(LobbyState(), State::ReadyToCollect) << "a ready bonus comes before the speed-up";
  Tap("HourlyBonus");
  EXPECT_EQ(LobbyState(), State::PromptSpeedup);

  WatchVideo("HourlyBonus");
  EXPECT_EQ(Text("HourlyBonus"), "COLLECT");
  TapAndWait("HourlyBonus", 3);
  EXPECT_EQ(Coins(), kStartingCoins + 400);
  EXPECT_EQ(LobbyState(), State::ReadyToCollect);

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
  Restart();
  EXPECT_EQ(Coins(), kStartingCoins + 600);
}

TEST_F(HourlyBonusTest, BadStoredValuesAndAWildClockDoNoHarm) {
  host.preferences.stored["next_hourly_bonus_time"] = "soon";
  host.preferences.stored["next_daily_bonus_time"] = "-3";
  host.preferences.stored["hourly_bonus_override"] = std::int64_t{-50};
  Start();
  EXPECT_TRUE(CanTap("DailyBonus"));
  TapAndWait("HourlyBonus", 3);
  EXPECT_EQ(Coins(), kStartingCoins + 200);
  EXPECT_EQ(log.Count("Ignoring the bad stored value"), 3);

  for (const double jump : {-1e12, 1e12}) {
    MoveClock(jump);
    Pause();
    Resume();
    Step(2);
    EXPECT_EQ(Text("HourlyBonus") == "COLLECT", jump > 0);
  }
}

}  // namespace
}  // namespace Dervanto
