// The rating prompt, by real taps.
#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

// In coins, 100 to the dollar, so the notice of a late credit reads $20.00.
constexpr std::int64_t kAward = 2000;

using ReviewTest = BonusTest;

TEST_F(ReviewTest, FewStarsLeadToTheFeedbackMailAndPayOnce) {
  // One visit short of the button, and the restart makes it the seventh.
  StartVisit(6);
  EXPECT_FALSE(Has("RateButton"));
  Restart();
  TapAndWait("RateButton");
  EXPECT_FALSE(CanTap("Submit"));
  Tap("Star5");
  // The last tap counts, so going from five stars to three has to put two of them out.
  Tap("Star3");
  for (int star = 1; star <= 5; ++star) EXPECT_EQ(Has(fmt::format("Star{}/star", star)), star <= 3) << star;

  PressTwice("Submit");
  Wait(1);
  EXPECT_EQ(Dialogs(), Names{"ReviewLowDialog"});
  EXPECT_EQ(Prefs().GetInt("app_rating"), 3);
  // Submitting stores the rating but pays nothing yet. The award comes with the answer to the
  // follow-up.
  EXPECT_EQ(Coins(), kStartingCoins);
  TapAndWait("Feedback");
  ASSERT_EQ(Links().size(), 1u);
  EXPECT_NE(Links()[0].find("Rating%20Feedback"), std::string::npos);
  EXPECT_EQ(Coins(), kStartingCoins + kAward);
  EXPECT_FALSE(Has("RateButton"));

  Restart();
  EXPECT_FALSE(Has("RateButton"));
  EXPECT_EQ(Coins(), kStartingCoins + kAward);
}

TEST_F(ReviewTest, FiveStarsLeadToTheRatingPageAndOnlyTheFirstRatingPays) {
  StartVisit(7);
  for (int rating = 1; rating <= 2; ++rating) {
    Open("ReviewPrePromtDialog");
    Tap("Star5");
    TapAndWait("Submit");
    TapAndWait("Rate");
    // The second rating still opens the page, but the balance stays where the first one left it.
    EXPECT_EQ(std::ssize(Links()), rating);
    EXPECT_EQ(Coins(), kStartingCoins + kAward);
    EXPECT_FALSE(Has("RateButton"));
  }
  EXPECT_NE(Links()[0].find(GetHost().identifier), std::string::npos);
}

TEST_F(ReviewTest, TheHourlyBonusAsksWhileItCountsDown) {
  StartVisit(4);
  // With an hour left there is no bonus to collect, so the button asks for a rating instead. This
  // does not wait for the seventh visit: the restart makes it the fifth.
  StoreTimeFromNow(kNextHourlyBonusTimeKey, 3600);
  Restart();
  TapAndWait("HourlyBonus");
  Tap("Star4");
  TapAndWait("Submit");
  PressTwice("Collect");
  Wait(1);
  EXPECT_EQ(Coins(), kStartingCoins + kAward);
  EXPECT_EQ(Dialogs(), Names{});
}

TEST_F(ReviewTest, QuittingOnTheFollowUpStillPays) {
  StartVisit(7);
  TapAndWait("RateButton");
  // Closing the prompt before submitting uses nothing up, and the button is still there.
  TapAndWait("Close");
  TapAndWait("RateButton");
  Tap("Star1");
  Tap("Submit");
  Restart();
  EXPECT_EQ(Coins(), kStartingCoins + kAward);
}

TEST_F(ReviewTest, AKillOnTheFollowUpLeavesTheAwardToTheNextStartWhichPaysItOnce) {
  StartVisit(7);
  TapAndWait("RateButton");
  Tap("Star2");
  TapAndWait("Submit");
  ASSERT_EQ(Dialogs(), Names{"ReviewLowDialog"});
  // Unlike a quit, a kill gives the open dialog no chance to pay, so the next start has to find
  // the award owing.
  Kill();
  Start(1);
  EXPECT_TRUE(Shows("Credited: Rating award $20.00"));
  EXPECT_EQ(Coins(), kStartingCoins + kAward);
  EXPECT_FALSE(Has("RateButton"));
  Kill();
  Start();
  EXPECT_EQ(Coins(), kStartingCoins + kAward);
}

}  // namespace
}  // namespace Dervanto
