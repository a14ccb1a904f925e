/*
 * Checks the keno rules, their stored records and two display parts directly, without entering a
 * game. Pay tables are compared with returns worked out from exact odds, and random draws and
 * wheel results with the frequencies expected of them. History, picks and statistics go through
 * preferences, so several tests write or read the stored values themselves to check their form or
 * to plant bad ones.
 */
#include <algorithm>
#include <numeric>

#include "framework/core/PrefsX.h"
#include "games/keno/bonus/KenoBonusWheel.h"
#include "games/keno/controls/KenoCashDisplay.h"
#include "games/keno/rules/HitHistory.h"
#include "games/keno/rules/Keno.h"
#include "games/keno/rules/KenoDraw.h"
#include "games/keno/rules/KenoStats.h"
#include "games/keno/rules/SavedPicks.h"
#include "platform/services/DeviceInfo.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {
namespace {

using KenoRulesTest = testing::EngineTest;

// Counts the ways to choose k of n. After step i the value is itself a whole binomial, so the
// division leaves no remainder: Choose(5, 2) goes 4 / 1 = 4, then 4 * 5 / 2 = 10.
double Choose(int n, int k) {
  double ways = 1;
  for (int i = 1; i <= k; ++i) ways = ways * (n - k + i) / i;
  return ways;
}

// The percentage of the stake that comes back, for 1 to 10 picks.
void ExpectReturns(const Keno& table, int minPicks, const std::array<double, 10>& percentages) {
  SCOPED_TRACE(typeid(table).name());
  EXPECT_EQ(table.GetMinPicks(), minPicks);
  for (int picks = 1; picks <= 10; ++picks) {
    double returned = 0;
    for (int hits = 0; hits <= picks; ++hits) {
      // The chance that exactly this many picks are among 20 balls drawn from 80. For one pick and
      // one hit it is 20 / 80 = 0.25, so a pay of 3 returns 75 percent.
      const double chance = Choose(picks, hits) * Choose(80 - picks, 20 - hits) / Choose(80, 20);
      returned += chance * table.GetPayValue(hits, picks);
    }
    EXPECT_NEAR(100 * returned, percentages[picks - 1], 0.0001) << picks << " picks";
  }
}

TEST_F(KenoRulesTest, EachTableReturnsItsShareOfTheStake) {
  ExpectReturns(KenoStandard(), 2,
                {0, 90.1899, 94.3525, 94.7850, 94.9452, 94.9898, 94.9177, 94.9029, 93.5990, 93.1955});
  ExpectReturns(
      Keno4Card(), 1,
      {75.0000, 90.1899, 94.3525, 94.7850, 121.9910, 125.8220, 94.9177, 103.7295, 106.3485, 117.0855});
  ExpectReturns(Keno4CardStandard(), 2,
                {0, 90.1899, 91.5774, 92.0279, 91.9302, 92.6681, 92.4432, 92.3105, 92.0014, 92.5511});
  ExpectReturns(KenoBasic(), 2,
                {0, 92.0886, 97.1276, 96.3167, 96.5648, 96.1042, 96.5941, 97.0133, 97.0974, 97.0921});
  // The sum covers the pay table alone. Free rounds aren't part of it, nor is any factor for the
  // last ball.
  ExpectReturns(KenoBonus(), 3,
                {0, 0, 63.8267, 52.3840, 64.7628, 54.3567, 45.4165, 57.9100, 49.4115, 41.9165});
  ExpectReturns(KenoPower(), 2,
                {0, 74.0506, 66.6018, 64.0609, 63.5836, 58.8389, 56.4482, 56.7362, 52.5474, 51.6046});
}

TEST_F(KenoRulesTest, LookUpsOutsideATableAreLogged) {
  EXPECT_EQ(Keno4Card().GetPayValue(11, 3), 0);
  EXPECT_TRUE(log.Saw("Payout Array out of bounds! 11 3 11"));
  // Eleven marked numbers are logged here too, but the result is 1 and not 0.
  EXPECT_EQ(KenoPower().GetPayValue(2, 11), 1);
  EXPECT_TRUE(log.Saw("GetPayValue ERROR hits 2 marked 11"));
}

TEST_F(KenoRulesTest, DrawsAreDistinctAndUniform) {
  constexpr int kRounds = 20'000;
  std::array<int, 80> anyBall{};
  std::array<int, 80> lastBall{};
  KenoDraw draw;
  for (int round = 0; round < kRounds; ++round) {
    // Starts a new round. Distinctness is required only among the 20 balls drawn between two
    // resets.
    draw.Reset();
    KenoNumberSet drawn;
    for (int ball = 1; ball <= 20; ++ball) {
      const int index = draw.GetKenoNumberHit() - 1;
      drawn.set(index);
      ++anyBall[index];
      if (ball == 20) ++lastBall[index];
    }
    ASSERT_EQ(drawn.count(), 20u);
  }
  for (const auto& counts : {anyBall, lastBall}) {
    // 5000 for each number over all balls, and 250 for the last ball.
    const double expected = std::accumulate(counts.begin(), counts.end(), 0) / 80.0;
    double chiSquare = 0;
    for (int count : counts) chiSquare += (count - expected) * (count - expected) / expected;
    // The last-ball counts average 79. The counts of all balls average about 60, as balls within a
    // round can't repeat, so the limit is looser for them.
    EXPECT_LT(chiSquare, 124);  // Exceeded once in a thousand, with 79 degrees of freedom.
  }
}

TEST_F(KenoRulesTest, TheHistoryKeepsFiftyRoundsAndRanksTheNumbers) {
  HitHistory history;
  std::vector<int> round(20);
  for (int i = 0; i < 51; ++i) {
    // The first round is 61 to 80, then rounds of 20 to 39 and 1 to 20 alternate. Only 20 is in
    // both, so it is drawn in all of the last fifty.
    std::iota(round.begin(), round.end(), i == 0 ? 61 : i % 2 == 0 ? 1 : 20);
    history.UpdateHitHistory(round);
  }
  const std::vector<int> stored = PrefsX::GetIntArray("keno_hit_history");
  EXPECT_EQ(stored.size(), 1000u);
  // The 51st round pushed out the first, the only one with 61 in it.
  EXPECT_EQ(std::ranges::count(stored, 61), 0);

  HitHistory reread;
  reread.RetreiveHitHistory();
  EXPECT_EQ(reread.CountsAscending().back(), std::pair(20, 50));
  // Numbers 40 to 80 all have a count of 0, and the lowest of them comes first.
  EXPECT_EQ(reread.CountsAscending().front(), std::pair(40, 0));
}

TEST_F(KenoRulesTest, AHistoryThatCannotBeRightStartsAfresh) {
  // A number above 80, a number below 1, and 51 rounds' worth of balls, one round more than is
  // kept.
  for (const std::vector<int>& bad : {std::vector{5, 81}, std::vector{0, 5}, std::vector(1020, 5)}) {
    PrefsX::SetIntArray("keno_hit_history", bad);
    HitHistory history;
    history.RetreiveHitHistory();
    EXPECT_EQ(history.CountsAscending().back().second, 0);
  }
  EXPECT_TRUE(log.Saw("keno_hit_history"));
}

TEST_F(KenoRulesTest, PicksAreStoredAsEightyPackedFlags) {
  const SavedPicks picks("table_CardA");
  // Takes in both ends of the range, so a shifted index would change the stored text.
  for (int number : {1, 10, 80}) picks.Set(number, true);
  EXPECT_EQ(std::get<std::string>(host.preferences.stored.at("table_CardA")), "AlAAAAABAgAAAAAAAACA");
}

TEST_F(KenoRulesTest, PicksThatNoCardCouldHoldAreDropped) {
  const SavedPicks picks("table_CardA");
  std::vector<bool> eleven(80);
  std::fill_n(eleven.begin(), 11, true);
  // One pick over the limit of ten, then a flag too few and a flag too many.
  for (const auto& bad : {eleven, std::vector<bool>(79), std::vector<bool>(81)}) {
    // Stored anew for each case, because a failed load deletes the key.
    PrefsX::SetBoolArray("table_CardA", bad);
    EXPECT_FALSE(picks.Load());
    EXPECT_FALSE(Prefs().HasKey("table_CardA"));
  }
  EXPECT_TRUE(log.Saw("Something wrong with RestoreSelections PickCount: 11"));
  EXPECT_TRUE(log.Saw("bad stored value of table_CardA"));
}

TEST_F(KenoRulesTest, StatisticsFollowStreaksAndRecords) {
  // Three wins, a loss and a win: the longest streak is 3 and the current one 1. The second win
  // doesn't fit in 32 bits.
  for (std::int64_t coins : {100LL, 5'000'000'000LL, 300LL, 0LL, 200LL}) KenoStats::RecordRound(coins);
  EXPECT_EQ(PrefsX::GetLong("keno.rounds_played"), 5);
  EXPECT_EQ(PrefsX::GetLong("keno.total_wins"), 4);
  EXPECT_EQ(PrefsX::GetLong("keno.biggest_win"), 5'000'000'000);
  EXPECT_EQ(PrefsX::GetLong("keno_consecutive_wins"), 1);
  EXPECT_EQ(PrefsX::GetLong("keno.most_consecutive_wins"), 3);
}

TEST_F(KenoRulesTest, CashCountsUnlessItIsTooLarge) {
  Object& object = Root().AddChild("Cash");
  auto& cash = object.Add<KenoCashDisplay>();
  cash.AmountLabel = object.Add<Label>();
  // The largest 32-bit value still counts up, so it isn't reached after a quarter of a second. One
  // more is written to the label at once.
  cash.SetDisplayAmount(2'147'483'647);
  Wait(0.25);
  EXPECT_LT(cash.Amount, 2'147'483'647);
  cash.SetDisplayAmount(2'147'483'648);
  EXPECT_EQ(cash.AmountLabel->text(), "$21,474,836.48");
  Wait(1);
  EXPECT_EQ(cash.Amount, 2'147'483'648);
}

TEST_F(KenoRulesTest, CashIsWrittenInTheDevicesNumberFormat) {
  struct German : services::DeviceInfo {
    std::string Model() const override { return ""; }
    std::string OperatingSystem() const override { return ""; }
    services::NumberMarks Marks() const override { return {.group = ".", .decimal = ","}; }
  };
  Provide<services::DeviceInfo>(std::make_shared<German>());
  Object& object = Root().AddChild("Cash");
  auto& cash = object.Add<KenoCashDisplay>();
  cash.AmountLabel = object.Add<Label>();
  cash.SetAmount(123'456'789);
  EXPECT_EQ(cash.AmountLabel->text(), "$1.234.567,89");
}

TEST_F(KenoRulesTest, TheWheelFavoursItsSmallPrizes) {
  auto& wheel = Root().AddChild("Wheel").Add<KenoBonusWheel>();
  wheel.flipper = Root().AddChild("Flap").Add<WheelBonusFlipper>();
  Step(3);
  std::map<int, int> timesByPrize;
  for (int i = 0; i < 8300; ++i) ++timesByPrize[wheel.wheelValues.at(wheel.GetResultWedge())];
  EXPECT_EQ(timesByPrize.size(), 11u);
  // 2650 of 8300 spins is about 32 percent, against 0.6 percent for the prize of 4000.
  EXPECT_NEAR(timesByPrize[300], 2650, 150);
  EXPECT_NEAR(timesByPrize[4000], 50, 25);
}

}  // namespace
}  // namespace Dervanto
