/*
 * Covers achievements from added progress to payout. Some tests tap through the home screen, its
 * badge and the achievements dialog, while others call a manager directly. Progress is added
 * first, then a complete goal can be collected, and a second collection must pay nothing. The
 * tests share the player's stored state through the fixture, so each calls Start() before it
 * touches the player or a manager.
 */
#include "rewards/progress/AchievementManager.h"
#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

constexpr char kKenoRounds[] = "achievement_keno_rounds";  // Tiers of 25, 100 and 500.
constexpr char kRoyalFlush[] = "achievement_royal_flush";

class AchievementTest : public BonusTest {
 protected:
  // Looks the manager up in the running scene and dereferences the result, so a test has to call
  // Start() first.
  AdvancedAchievementManager& Manager() { return *FindByType<AdvancedAchievementManager>(); }
};

TEST_F(AchievementTest, ACompleteGoalIsCountedOnHomeAndCollectedOnce) {
  Start();
  // Written to the player without AddProgress(), so the badge has to be worked out from the stored
  // progress.
  PSPlayer::Instance().SetAchievementProgress(kRoyalFlush, 1);
  TapAndWait("HomeButton");
  EXPECT_EQ(Text("AchievementsBadge"), "1");
  TapAndWait("AchievementsButton");
  EXPECT_TRUE(Shows("0/25"));

  // Comes before the press, because it concerns what collecting writes: the coins and the
  // collected mark belong in one commit.
  ExpectStoredTogether(std::string(kRoyalFlush) + "_COLLECTED");
  // The second press must find nothing left to collect, so the balance rises by 10,000 and not
  // 20,000.
  PressTwice("Collect");
  EXPECT_EQ(Coins(), kStartingCoins + 10'000);
  EXPECT_TRUE(Has("Collected"));
  EXPECT_FALSE(Has("Collect"));
  TapAndWait("Close");
  EXPECT_FALSE(Has("AchievementsBadge"));
  Restart();
  EXPECT_EQ(Coins(), kStartingCoins + 10'000);
}

TEST_F(AchievementTest, EachTierIsPaidOnceAndOnlyWhenComplete) {
  Start();
  AdvancedAchievementManager& manager = Manager();
  // Collects twice and returns the total gain, so a tier that paid again would show up as a larger
  // sum.
  const auto collect = [&] {
    const std::int64_t before = Coins();
    manager.CollectPayout(kKenoRounds);
    manager.CollectPayout(kKenoRounds);
    return Coins() - before;
  };
  manager.AddProgress(kKenoRounds, 24);
  EXPECT_EQ(collect(), 0);
  manager.AddProgress(kKenoRounds, 30);
  manager.AddProgress(kKenoRounds, 90);
  // 24 + 30 is cut to the first tier's 25, and the 90 after it adds nothing while that tier waits
  // to be collected.
  EXPECT_EQ(manager.GetProgressSteps(kKenoRounds), 25);
  ExpectStoredTogether(std::string(kKenoRounds) + "_TIER");
  EXPECT_EQ(collect(), 500);
  host.preferences.onCommit = {};
  // The 25 steps carry over into the tier of 100, which makes 25 percent.
  EXPECT_EQ(manager.GetProgressPercent(kKenoRounds), 25) << "A cumulative goal keeps its total";

  // From here on, collecting clears the steps: 25 + 75 completes the tier of 100, and its payout
  // leaves 0 for the tier of 500.
  manager.advancedAchievements.front().isCumulative = false;
  manager.AddProgress(kKenoRounds, 75);
  EXPECT_EQ(collect(), 1500);
  EXPECT_EQ(manager.GetProgressSteps(kKenoRounds), 0);

  manager.AddProgress(kKenoRounds, 500);
  EXPECT_EQ(collect(), 5000);
  // The last tier has no successor, so the tier number stays at 2 and the collected mark is what
  // stops a second payout.
  EXPECT_EQ(manager.GetTier(kKenoRounds), 2);
  EXPECT_TRUE(manager.IsPayoutCollected(kKenoRounds));

  manager.AddProgress("nothing", 3);
  EXPECT_TRUE(log.Saw("IsComplete:Achievement not found nothing"));
  EXPECT_TRUE(log.Saw("AddProgress:Achievement not found nothing 3"));
}

TEST_F(AchievementTest, ASingleStepGoalIsCappedAndAnnouncedOnlyAsItCompletes) {
  Start();
  auto& manager = Root().AddChild("Goals").Add<AchievementManager>();
  // The fraction of the quantity is dropped: 7.9 pays 7 coins.
  manager.achievements = {{"Ten", "", 10, "ten", {.subtype = "coin", .quantity = 7.9}}};
  manager.AddProgress("ten", 8);
  // At 8 of 10 this must neither pay nor mark the goal as collected, or the count below would not
  // be 1.
  manager.CollectPayout("ten");
  manager.AddProgress("ten", 5);
  EXPECT_EQ(manager.GetProgressSteps("ten"), 10);
  manager.AddProgress("ten", 5);
  // The cap applies to the step that completes the goal: 8 + 5 stops at 10, but 5 more on the
  // complete goal gives 15, without a second toast.
  EXPECT_EQ(manager.GetProgressSteps("ten"), 15);
  EXPECT_EQ(Dialogs(), Names{"ToastNotification"});

  EXPECT_EQ(manager.GetUncollectedCount(), 1);
  ExpectStoredTogether("ten_COLLECTED");
  manager.CollectPayout("ten");
  manager.CollectPayout("ten");
  EXPECT_EQ(Coins(), kStartingCoins + 7);
}

TEST_F(AchievementTest, ToastsComeOneAtATimeAndAPressDropsTheRest) {
  Start();
  for (const char* goal : {kKenoRounds, kRoyalFlush, "achievement_last_ball"})
    Manager().AddProgress(goal, 100);
  Wait(1);
  EXPECT_EQ(Dialogs(), Names{"AchievementToastDialog"});
  EXPECT_TRUE(Shows("Keno Regular Lvl. 1"));
  // A toast leaves the screen under it usable, unlike the dialog opened at the end.
  EXPECT_TRUE(CanTap("Settings"));
  Wait(6);
  EXPECT_EQ(Dialogs(), Names{"AchievementToastDialog"});
  EXPECT_TRUE(Shows("Royalty Lvl. 1"));

  // The third goal's toast is still waiting here. The press opens the achievements once, despite
  // being doubled, and that toast no longer comes.
  PressTwice("AchievementToast");
  Wait(2);
  EXPECT_EQ(Dialogs(), Names{"AchievementsDialog"});
  EXPECT_FALSE(CanTap("Settings"));
}

}  // namespace
}  // namespace Dervanto
