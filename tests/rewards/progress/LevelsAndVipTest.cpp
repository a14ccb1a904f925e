/*
 * Checks the XP level table, the payout of a level-up, and the VIP tiers with their benefits. XP
 * or VIP progress goes in through the player or the controller, and the tests read back the level,
 * the dialogs, the coins or the benefits that follow. The suites on BonusTest run the whole app
 * and need Start() first, while VipTest adds bare controllers to an empty scene. VIP progress is
 * announced on a later frame, so frames have to pass before its listener is checked.
 */
#include "rewards/progress/ProgressTables.h"
#include "tests/rewards/BonusTest.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {
namespace {

using LevelTest = BonusTest;

TEST_F(LevelTest, TheShippedTableIsTheDefaultOneAndAnswersForEveryLevel) {
  Start();
  XPLevelProgression& table = *XPLevelProgression::Instance();
  // Puts the built-in levels in place, so the loop compares them with the ones read by
  // ReadLevels().
  table.DefaultLevelProgression();
  const auto shipped = ReadLevels();
  // Has to hold before the loop, which dereferences the data of each level read.
  ASSERT_EQ(std::ssize(shipped), table.GetMaxLevel());
  for (const XPLevelData& level : shipped) {
    EXPECT_EQ(*table.GetDataForLevel(level.LevelNumber), level);
    EXPECT_EQ(table.GetXpRequirementForLevel(level.LevelNumber), level.minXp);
  }
  EXPECT_EQ(table.GetDataForLevel(7), nullptr);

  // Percentages are cut, not rounded: 224 is one short of level 3 and still gives 99. An XP below
  // the table gives level 0, and one past the last threshold stays at 100 percent.
  const struct {
    std::int64_t xp, percent, level;
    const char* name;
  } cases[] = {{-1, 0, 0, "undefined"},     {50, 50, 1, "Beginner"},     {224, 99, 2, "Talented"},
               {225, 0, 3, "Intermediate"}, {899, 99, 5, "Experienced"}, {5000, 100, 6, "Expert"}};
  for (const auto& [xp, percent, level, name] : cases) {
    EXPECT_EQ(table.GetLevelUpPercentageforXP(xp), percent) << xp;
    EXPECT_EQ(table.GetLevelNumberForXP(xp), level) << xp;
    EXPECT_EQ(table.GetLevelNameForXP(xp), name) << xp;
  }
}

TEST_F(LevelTest, ALevelUpPaysOnceAndLevelsEndWithTheTable) {
  Start();
  PSPlayer& player = PSPlayer::Instance();
  player.AddXP(100, true);
  EXPECT_EQ(player.GetLevel(), 1) << "The configuration's cap";

  // Lifted well above the table's six levels, so that the end of the table is what stops the
  // player below.
  player.levelCap = 100;
  // The XP earned under the cap was kept: 100 + 100 reaches level 2.
  player.AddXP(100, true);
  Wait(1);
  EXPECT_EQ(Text("LevelNumber"), "2");
  EXPECT_EQ(Text("LevelUpDialog/Amount"), "$400");
  EXPECT_TRUE(Has("Tutorial"));
  PressTwice("Collect");
  Wait(1);
  EXPECT_EQ(Coins(), kStartingCoins + 400);
  EXPECT_EQ(Dialogs(), Names{});

  player.AddXP(5000, false);
  EXPECT_EQ(player.GetLevel(), 6);
  // XP stops at the last level's threshold. 200 + 5000 is held at 900, one more than the 899 that
  // still belongs to level 5.
  EXPECT_EQ(player.GetXp(), 900);
}

using VipGameTest = BonusTest;

TEST_F(VipGameTest, ProgressRaisesTheTierAndItsBenefits) {
  Start();
  ASSERT_EQ(VIPController::TierDatas().size(), 9u);
  EXPECT_EQ(VIPController::GetExtraChipsForPurchase(10'000), 0);
  EXPECT_EQ(VIPController::GetMaxGiftAllowance(), 5);

  std::vector<std::pair<float, std::string>> heard;
  VIPController::onProgressUpdated() = [&](float share, const std::string& text) {
    heard.emplace_back(share, text);
  };
  VIPController::AddProgress(VIPController::GetProgressForPurchase(15));
  // Adding progress only queues the news, and the listener hears it once frames have run.
  EXPECT_TRUE(heard.empty());
  Step(2);
  // One call for the whole purchase, with the share already measured against the new tier: 1500 of
  // 2000 is 0.75.
  EXPECT_EQ(heard, (decltype(heard){{0.75f, "1.5k / 2k"}}));
  EXPECT_EQ(VIPController::GetTitleForTier(), "Silver");
  // Silver adds a tenth: 1000 on 10,000 coins.
  EXPECT_EQ(VIPController::GetExtraChipsForPurchase(10'000), 1000);
  EXPECT_EQ(VIPController::GetMaxGiftAllowance(), 6);

  PSPlayer::Instance().SetVIPTier(9);
  EXPECT_EQ(VIPController::GetProgressRequirementForTier(), 0);
  // A requirement of 0 has to give a share of 0, not a division by it.
  EXPECT_EQ(VIPController::GetProgressPercentageForTier(), 0);
}

using VipTest = testing::EngineTest;

TEST_F(VipTest, AnswersWithoutAControllerOrATable) {
  // The controller is added at the end of a pass, so the first pass runs with none and the second
  // with one whose table is empty. Only the progress text differs between them.
  for (const char* progress : {"0/1", "0 / 0"}) {
    EXPECT_EQ(VIPController::GetExtraChipsForGift(100), 0);
    EXPECT_EQ(VIPController::GetMaxGiftAllowance(), 5);
    EXPECT_EQ(VIPController::GetTitleForTier(), "Unknown");
    EXPECT_FALSE(VIPController::GetSpriteForTier(true));
    EXPECT_EQ(VIPController::GetProgressStringForTier(), progress);
    Root().Add<VIPController>();
    Step();
  }
}

TEST_F(VipTest, ShortensLargeNumbers) {
  const auto& vip = Root().Add<VIPController>();
  // The unit is chosen before rounding, so 999,999 becomes 1000k and not 1M. The number of
  // decimals depends on the size: 1550 keeps one and 12,340 keeps two. Trailing zeros are dropped,
  // and numbers below a thousand, negative ones included, are written out.
  const std::pair<std::int64_t, const char*> cases[] = {
      {-1234, "-1,234"},  {999, "999"},        {1550, "1.6k"},       {12'340, "12.34k"},   {99'999, "100k"},
      {999'999, "1000k"}, {2'500'000, "2.5M"}, {2'555'000, "2.56M"}, {150'040'000, "150M"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(vip.GetLargeNumberString(number), text);
}

}  // namespace
}  // namespace Dervanto
