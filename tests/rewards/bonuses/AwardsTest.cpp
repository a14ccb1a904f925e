// The welcome gift, and awards that arrive by a link.
#include "framework/core/Deployment.h"
#include "framework/core/PrefsX.h"
#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

using WelcomeTest = BonusTest;

TEST_F(WelcomeTest, TheFirstVisitPaysOnceAndLeadsToTheOfferWhichPayersAreSpared) {
  greetsAtStart = true;
  Start();
  EXPECT_EQ(Dialogs(), Names{"WelcomeDialog"});
  EXPECT_EQ(Text("WelcomeDialog/Amount"), "500");
  // The gift can't be dismissed unpaid, because Close isn't available.
  EXPECT_FALSE(CanTap("Close"));
  PressTwice("Collect");
  Wait(1);
  EXPECT_EQ(Dialogs(), Names{"FirstTimeBuyerDialog"});

  // After the restart the gift stays away, but the offer comes back until a purchase is on record.
  Restart();
  EXPECT_EQ(Coins(), kStartingCoins + 500);
  EXPECT_EQ(Dialogs(), Names{"FirstTimeBuyerDialog"});

  PSPlayer::Instance().AddPurchase("any");
  Restart();
  EXPECT_EQ(Dialogs(), Names{});
}

TEST_F(WelcomeTest, QuittingWithTheGiftOpenOrClosingPaysItOnce) {
  greetsAtStart = true;
  // With false the quit finds the gift still open; with true it comes right after the press, while
  // the dialog is closing.
  for (const bool collects : {false, true}) {
    Quit();
    host.preferences.stored.clear();
    Start();
    if (collects) Tap("Collect");
    Restart();
    EXPECT_EQ(Coins(), kStartingCoins + 500) << collects;
  }
}

TEST_F(WelcomeTest, AKillBeforeTheGiftIsCollectedLeavesItToTheNextStartWhichPaysItOnce) {
  greetsAtStart = true;
  // At 0.0 the run is killed as soon as it has started, at 3.0 with the dialog open for a while.
  // The debt must already be stored at both moments, because a kill keeps nothing else.
  for (const double killedAfter : {0.0, 3.0}) {
    Quit();
    host.preferences.stored.clear();
    Start(killedAfter);
    Kill();
    Start(1);
    EXPECT_TRUE(Shows("Credited: Welcome gift $5.00")) << killedAfter;
    EXPECT_EQ(Coins(), kStartingCoins + 500) << killedAfter;
    // The credit takes the place of the dialog, which would otherwise offer the same 500 again.
    EXPECT_FALSE(Has("WelcomeDialog")) << killedAfter;
    Kill();
    Start();
    EXPECT_EQ(Coins(), kStartingCoins + 500) << killedAfter;
  }
}

class LinkAwardTest : public BonusTest {
 protected:
  // Too long for the list of claimed awards to hold, so its award must be refused: it could never
  // be marked as used.
  const std::string longId = std::string(256, '7');

  void StartGame() override {
    BonusTest::StartGame();
    log.Allow("deeplink while app open url");
    // Only 42 and 43 can be paid. 43 shows that an amount may be a string of digits and that an
    // award may bring its own message. The others have a negative amount, a word, no object at all
    // or the overlong id.
    SetDeploymentSetting("deep_link_awards", R"({"42": {"amount": 1000, "title": "Gift"},
        "43": {"amount": "250", "message": "Enjoy"}, "44": {"amount": -5}, "45": {"amount": "lots"}, "46": 1,
        ")" + longId + R"(": {"amount": 9}})");
  }
  void Follow(const std::string& id) {
    OpenLink("tarsivo://v2/bonus/" + id);
    Wait(1);
  }
};

// The id is used up, and the coins owed, in the flush that goes with the message; its close pays them.
TEST_F(LinkAwardTest, IsOwedAsItsMessageOpensAndPaidOnceWhenItClosesOrAfterAKill) {
  Start();
  // An id stored as used without its coins owed in the same commit would lose the award if a kill
  // came next.
  host.preferences.onCommit = [](const PreferenceChanges& changes) {
    EXPECT_TRUE(!changes.contains("deep_link_awards_completed") || changes.contains("owed_coins"));
  };
  Follow("42");
  EXPECT_TRUE(Shows("You've been awarded: 1000"));
  Follow("42");
  EXPECT_EQ(Dialogs(), (Names{"GenericDialog", "GenericDialog"}));
  EXPECT_TRUE(Shows("OFFER CLAIMED!"));
  // The refusal lies on top, so the first Close pays nothing; the second closes the award's own
  // message and pays the 1000.
  TapAndWait("Close");
  EXPECT_EQ(Coins(), kStartingCoins);
  TapAndWait("Close");
  EXPECT_EQ(Coins(), kStartingCoins + 1000);

  Follow("43");
  EXPECT_TRUE(Shows("Enjoy 250"));
  // The quit comes with the message still open and settles it: 1000 + 250.
  Restart();
  EXPECT_EQ(Coins(), kStartingCoins + 1250);
  Follow("43");
  EXPECT_TRUE(Shows("OFFER CLAIMED!"));
  CloseDialogs();

  SetDeploymentSetting("deep_link_awards", R"({"47": {"amount": 500}})");
  Follow("47");
  KillAndStart(1);
  EXPECT_TRUE(Shows("Credited: Bonus award $5.00"));
  EXPECT_EQ(Coins(), kStartingCoins + 1750);
  KillAndStart();
  EXPECT_EQ(Coins(), kStartingCoins + 1750);
  // The start put the fixture's own awards back, so 47 must be offered again. Otherwise the link
  // would be answered with OFFER EXPIRED, which says nothing about the claim.
  SetDeploymentSetting("deep_link_awards", R"({"47": {"amount": 500}})");
  Follow("47");
  EXPECT_TRUE(Shows("OFFER CLAIMED!"));
}

// A damaged list of claimed awards counts as claimed those on offer when it was found, and no later one.
TEST_F(LinkAwardTest, ADamagedListOfClaimedAwardsHoldsOnlyTodaysAwards) {
  Start();
  Prefs().SetString("deep_link_awards_completed", "AQIB|42");
  log.Allow("is not a string array");
  log.Allow("The list deep_link_awards_completed is damaged");
  Follow("42");
  EXPECT_TRUE(Shows("OFFER CLAIMED!"));
  CloseDialogs();
  // The unreadable text is kept word for word under a key of its own, while the list is written
  // anew.
  EXPECT_EQ(Prefs().GetString("deep_link_awards_completed_damaged"),
            R"({"deep_link_awards_completed":"AQIB|42"})");
  // All of today's but the one whose id no list can hold, which is never paid.
  EXPECT_EQ(PrefsX::GetStringArray("deep_link_awards_completed").size(), 5u);
  // 43 was not paid in this test, but it was on offer when the damage was found, so it is held as
  // claimed.
  Follow("43");
  EXPECT_TRUE(Shows("OFFER CLAIMED!"));
  CloseDialogs();

  // 48 comes on offer only after the damage, so it pays its 300, and the rewritten list must
  // remember it across the restart.
  SetDeploymentSetting("deep_link_awards", R"({"42": {"amount": 1000}, "48": {"amount": 300}})");
  Follow("48");
  TapAndWait("Close");
  EXPECT_EQ(Coins(), kStartingCoins + 300);
  Restart();
  SetDeploymentSetting("deep_link_awards", R"({"48": {"amount": 300}})");
  Follow("48");
  EXPECT_TRUE(Shows("OFFER CLAIMED!"));
  EXPECT_EQ(Coins(), kStartingCoins + 300);
}

TEST_F(LinkAwardTest, BadLinksAndBadAwardsPayNothing) {
  Start();
  // 99 is not on offer, and the slash in the second id is not trimmed to make it 42.
  for (const char* id : {"99", "42/"}) {
    Follow(id);
    EXPECT_TRUE(Shows("OFFER EXPIRED")) << id;
    CloseDialogs();
  }
  for (const std::string& id : Names{"44", "45", "46", longId}) Follow(id);
  EXPECT_EQ(log.Count("Not paying"), 3);
  OpenLink("tarsivo://Bonus/42");
  EXPECT_TRUE(log.Saw("no handler found for deep link"));
  SetDeploymentSetting("deep_link_awards", "");
  Follow("42");

  EXPECT_EQ(Dialogs(), Names{});
  EXPECT_EQ(Coins(), kStartingCoins);
  // Nothing was paid, so no id may have been marked as used.
  EXPECT_FALSE(Prefs().HasKey("deep_link_awards_completed"));
}

}  // namespace
}  // namespace Dervanto
