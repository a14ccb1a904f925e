// The prompt that a refused bet opens, by real taps.
#include "rewards/bonuses/BonusTimers.h"
#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

class OutOfCoinsTest : public BonusTest {
 protected:
  static constexpr std::int64_t kBet = 100;  // A new player's keno bet.

  // In keno, with too little for the bet, and the prompt open.
  void RunOut() {
    log.Allow("RetreiveHitHistory has no key");
    Start();
    StoreTimeFromNow(kNextHourlyBonusTimeKey, 100'000);
    CloseDialogs();
    TapAndWait("keno");
    SetBalance(kBet / 2);
    Tap("QuickPick");
    TapAndWait("StartButton");
    ASSERT_EQ(Dialogs(), Names{"OutOfCoinsDialog"});
  }
};

TEST_F(OutOfCoinsTest, ClosesOnceTheBalanceCoversTheBetAgain) {
  const struct {
    const char* way;
    std::function<void()> topUp;
    Names left;
  } ways[] = {
      {"its daily spin",
       [this] {
         TapAndWait("DailyBonus");
         Tap("Spin");
         WaitUntil([this] { return CanTap("Collect"); });
         TapAndWait("Collect");
       },
       {}},
      {"its store",
       [this] {
         TapAndWait("OpenStore");
         Tap("Package0");
         TapAndWait("Confirm");
       },
       {"PurchaseDialog", "PurchaseCompleteDialog"}},
  };
  for (const auto& [way, topUp, left] : ways) {
    SCOPED_TRACE(way);
    RunOut();
    // Coins that still fall short leave the advice standing.
    SetBalance(kBet - 1);
    Wait(1);
    EXPECT_EQ(Dialogs(), Names{"OutOfCoinsDialog"});

    topUp();
    Wait(1);
    EXPECT_GE(Coins(), kBet);
    EXPECT_EQ(Dialogs(), left);
  }
}

TEST_F(OutOfCoinsTest, OpenedWithoutARefusedBetItStaysForThePlayerToClose) {
  Start();
  CloseDialogs();
  Open("OutOfCoinsDialog");
  Wait(1);
  EXPECT_EQ(Dialogs(), Names{"OutOfCoinsDialog"});
}

}  // namespace
}  // namespace Dervanto
