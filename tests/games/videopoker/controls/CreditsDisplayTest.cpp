/*
 * Checks how a credits display rolls up to a new balance, when it skips the roll-up, and when it
 * lets a waiting callback go. A balance comes in as coins, through SetDisplayAmount or Follow; at
 * the fixture's bet of 100 coins a credit, the credits label shows whole credits while the linked
 * cash display keeps the full amount. A callback is handed over after the change that it waits
 * for, and completions counts its runs.
 */
#include "framework/core/Ports.h"
#include "framework/core/PrefsX.h"
#include "games/videopoker/controls/VideoPokerCreditsDisplay.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {
namespace {

class CreditsDisplayTest : public testing::EngineTest {
 protected:
  CreditsDisplayTest() {
    PrefsX::SetLong("video_poker_bet", 100);
    cash.ResourceName = "coin";
    cash.TextLabel = cash.object().Add<Label>();
    credits.TextLabel = credits.object().Add<Label>();
    credits.winSound = credits.object().Add<AudioSource>("rollup");
    credits.cashDisplay = cash;
    Step();
  }

  VideoPokerCashDisplay& cash = Root().AddChild("Cash").Add<VideoPokerCashDisplay>();
  VideoPokerCreditsDisplay& credits = Root().AddChild("Credits").Add<VideoPokerCreditsDisplay>();
  int completions = 0;
};

TEST_F(CreditsDisplayTest, ALargerWinRollsUpForLonger) {
  // Rises of 4, 99, 399 and 999 credits are the last of their tiers and 5, 100, 400 and 1000 the
  // first of the next, so a shifted boundary fails here. The first wait stops 0.05 seconds short
  // of the expected end and the second passes it by as much.
  const std::pair<int, double> cases[] = {{4, 0.5}, {5, 0.6}, {99, 0.6}, {100, 3},
                                          {399, 3}, {400, 6}, {999, 6},  {1000, 10}};
  for (const auto& [rise, seconds] : cases) {
    SCOPED_TRACE(rise);
    completions = 0;
    credits.SetAmount(0);
    // The 99 spare coins make no further credit: 1000 * 100 + 99 = 100,099 coins read as 1000
    // credits, but as 1,000.99 in cash.
    credits.SetDisplayAmount(rise * 100 + 99);
    credits.SetRollupCallback([this] { ++completions; });
    Wait(seconds - 0.05);
    EXPECT_EQ(completions, 0);
    Wait(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(credits.TextLabel->text(), fmt::format("CREDIT {}", rise));
  }
  EXPECT_EQ(cash.TextLabel->text(), "CASH 1,000.99");
}

TEST_F(CreditsDisplayTest, AChangeEndsTheRollupAndReleasesWhoeverWaits) {
  // This is 5000 credits, a ten-second roll-up, so it is still running after one second. The 11
  // seconds further down outlast it and would catch a second call.
  credits.SetDisplayAmount(500'000);
  credits.SetRollupCallback([this] { ++completions; });
  Wait(1);
  credits.SetDisplayAmount(300);
  EXPECT_EQ(completions, 1);
  Wait(11);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(credits.Amount, 3);
  EXPECT_EQ(cash.Amount, 300);
}

// A change that the store has yet to take shows nothing, not even its sound, and holds back whoever waits for
// its roll-up; once stored, the latest of the changes rolls up once.
TEST_F(CreditsDisplayTest, AChangeWaitsUntilItIsStored) {
  host.preferences.onCommit = [](const PreferenceChanges&) { throw SaveError(SaveProblem::NoSpace, "full"); };
  log.Allow("Could not save the preferences");
  credits.SetAmount(0);
  Prefs().SetInt("win", 1);
  ASSERT_FALSE(Prefs().Flush());
  credits.Follow(20'000);
  credits.Follow(50'000);
  credits.SetRollupCallback([this] { ++completions; });
  Wait(5);
  EXPECT_EQ(credits.TextLabel->text(), "CREDIT 0");
  EXPECT_EQ(cash.Amount, 0);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(host.audio.plays["rollup"], 0);

  host.preferences.onCommit = nullptr;
  ASSERT_TRUE(Prefs().Flush());
  Step();
  EXPECT_EQ(host.audio.plays["rollup"], 1);
  // A rise from 0 to 500 credits takes six seconds; had the first change to 200 credits been the
  // one shown, it would have taken three.
  Wait(6.1);
  EXPECT_EQ(credits.TextLabel->text(), "CREDIT 500");
  EXPECT_EQ(cash.Amount, 50'000);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(host.audio.plays["rollup"], 1);
}

TEST_F(CreditsDisplayTest, APurchaseAHiddenRiseAndAHugeBalanceShowAtOnce) {
  struct Purchases : RecentPurchasePort {
    bool hasPurchase() override { return std::exchange(recent, false); }
    bool recent = true;
  };
  const auto purchases = std::make_shared<Purchases>();
  Provide<RecentPurchasePort>(purchases);
  const auto expectAtOnce = [this](std::int64_t coins) {
    completions = 0;
    credits.SetDisplayAmount(coins);
    credits.SetRollupCallback([this] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(credits.Amount, coins / 100);
    EXPECT_EQ(cash.Amount, coins);
  };
  credits.object().SetActive(false);
  expectAtOnce(1000);
  EXPECT_TRUE(purchases->recent);
  credits.object().SetActive(true);
  // From 1000 to 2000 coins is 10 credits, which would otherwise roll for 0.6 seconds. The
  // purchase, still unread after the hidden rise, is what makes it show at once.
  expectAtOnce(2000);
  // This is one coin more than a signed 32-bit integer can hold.
  expectAtOnce(2'147'483'648);
}

}  // namespace
}  // namespace Dervanto
