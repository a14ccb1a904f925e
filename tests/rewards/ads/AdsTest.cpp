/*
 * Drives the lobby's videos and advertisements through their buttons and checks that a reward
 * reaches the balance once, or stays owed until the next start pays it. AdsTest runs on the
 * sandbox's ads, where Confirm becomes available at a video's end and Cancel leaves it early.
 * PendingRewardTest swaps in ScriptedAds, which reports nothing by itself, so a test can emit the
 * reward, the close or a failure in the order it needs. Where a table starts over for each player,
 * Quit comes first, then the stored preferences are cleared, then StartVisit.
 */
#include "framework/core/Owed.h"
#include "rewards/ads/AdManager.h"
#include "rewards/ads/RewardedVideoButton.h"
#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

using services::AdUnit;

class AdsTest : public BonusTest {
 protected:
  // The title of the advertisement met on the way back from a game; empty when there is none.
  std::string ReturnFromAGame() {
    log.Allow("RetreiveHitHistory has no key");
    TapAndWait("keno", 3);
    CloseDialogs();
    TapAndWait("MenuButton", 7);
    // The title is read before CloseDialogs, which would take the sheet away with it.
    const std::string title = Has("SandboxSheet") ? Text("SandboxSheet/Title") : "";
    CloseDialogs();
    return title;
  }
};

TEST_F(AdsTest, OnlyAVideoWatchedToItsEndPaysAndOnlyWhenItsAwardCloses) {
  Start();
  // 4.5 seconds is short of the 5.5 that WatchVideo waits, so Confirm can't be tapped yet and
  // Cancel must lead back without an award dialog.
  TapAndWait("WatchVideo", 4.5);
  EXPECT_FALSE(CanTap("Confirm"));
  TapAndWait("Cancel", 3);
  EXPECT_EQ(Dialogs(), Names{});

  WatchVideo("WatchVideo");
  EXPECT_TRUE(Shows("You earned 20 coins"));
  // The award dialog is open but the balance hasn't moved: Collect pays, and the second press must
  // not add another 20.
  EXPECT_EQ(Coins(), kStartingCoins);
  PressTwice("Collect");
  Wait(1);
  EXPECT_EQ(Coins(), kStartingCoins + 20);

  WatchVideo("WatchVideo");
  // WatchAnother closes the first award, which pays its 20, while the second award waits in the
  // one dialog left: 2040 in all. The quit inside Restart then pays the waiting one, which makes
  // 2060.
  WatchVideo("WatchAnother");
  EXPECT_TRUE(log.Saw("RewardedVideoAdRewardedEvent placement Lobby_Watch_Another"));
  EXPECT_EQ(Dialogs(), Names{"VideoAwardDialog"});
  EXPECT_EQ(Coins(), kStartingCoins + 40);
  Restart();
  EXPECT_EQ(Coins(), kStartingCoins + 60);

  PSPlayer::Instance().AddPurchase("any");
  Step();
  EXPECT_FALSE(Has("WatchVideo"));
}

TEST_F(AdsTest, QuittingTheMomentAVideoEndsKeepsItsReward) {
  // Gives what a quit adds when the video has reached its end but Confirm hasn't been tapped. The
  // balance is checked just before the quit, so the whole difference comes from the quit and the
  // start after it.
  const auto quitAtTheReward = [&](std::string_view button) {
    const std::int64_t before = Coins();
    Tap(button);
    WaitUntil([&] { return CanTap("Confirm"); });
    EXPECT_EQ(Coins(), before);
    Restart();
    return Coins() - before;
  };
  Start();
  EXPECT_EQ(quitAtTheReward("WatchVideo"), 20);

  Open("DoubleBonusDialog");
  EXPECT_EQ(quitAtTheReward("Double"), 400);

  TapAndWait("DailyBonus");
  Tap("Spin");
  WaitUntil([&] { return CanTap("Double"); });
  const std::int64_t total = std::stoll(Text("Total/Amount"));
  EXPECT_EQ(quitAtTheReward("Double"), 2 * total);
  EXPECT_FALSE(Has("DailyBonus"));
}

TEST_F(AdsTest, AKillAfterTheRewardLeavesItToTheNextStartWhichPaysItOnce) {
  Start();
  // With false the kill comes right after Confirm, before the award dialog opens; with true it
  // comes a second later, with the dialog on screen.
  for (const bool dialogOpens : {false, true}) {
    const std::int64_t before = Coins();
    Tap("WatchVideo");
    WaitUntil([&] { return CanTap("Confirm"); });
    Tap("Confirm");
    if (dialogOpens) Wait(1);
    EXPECT_EQ(Has("VideoAwardDialog"), dialogOpens);
    Kill();
    Start(1);
    EXPECT_TRUE(Shows("Credited: Video award $0.20")) << dialogOpens;
    EXPECT_EQ(Coins(), before + 20) << dialogOpens;
    // The second kill shows that the first start stored both the payment and the end of the debt.
    // A debt still on record would be paid again here.
    Kill();
    Start();
    EXPECT_EQ(Coins(), before + 20) << dialogOpens;
  }
}

// Such a button may still show videos; a kill the moment one is rewarded must not make the next start pay it.
TEST_F(AdsTest, AButtonWithoutAnAwardDialogOwesNothingEvenToTheStartAfterAKill) {
  Start();
  for (const bool killed : {true, false}) {
    const std::int64_t before = Coins();
    // Set again in each pass, because the Start that ends a pass builds a new button.
    driver().Find("VideoSlot")->Get<RewardedVideoButton>()->awardDialog = {};
    Tap("WatchVideo");
    WaitUntil([&] { return CanTap("Confirm"); });
    if (killed) {
      Kill();
    } else {
      TapAndWait("Confirm", 3);
      Quit();
    }
    Start();
    EXPECT_EQ(Coins(), before) << killed;
    // An unchanged balance could still hide a debt that a later start would pay, so the record is
    // checked too.
    EXPECT_FALSE(IsOwed(kVideoAwardDebt)) << killed;
  }
}

TEST_F(AdsTest, TheStartUpAdvertisementWaitsForALoadAndShowsOnce) {
  StartVisit(4, 3);
  AdManager::Instance()->ShowStartupInterstitialAd();
  AdManager::Instance()->ShowStartupInterstitialAd();
  Wait(1);
  // A sheet is still open after the first Confirm and none after the second, so the two requests
  // leave nothing further to show.
  for (const Names& afterwards : {Names{"SandboxSheet"}, Names{}}) {
    TapAndWait("Confirm");
    EXPECT_EQ(Dialogs(), afterwards);
  }
}

TEST_F(AdsTest, AServiceThatFailsOrStaysSilentBlocksNothing) {
  for (const std::string behaviour : {"fail", "silent"}) {
    host.data.files["services.json"] = R"({"ads":")" + behaviour + R"("})";
    // Visit 4 on day 14 would meet a video on the way back from a game, as the next test's table
    // shows, so the empty title below is the service's doing.
    StartVisit(4, 14);
    TapAndWait("WatchVideo");
    EXPECT_TRUE(Shows("No Videos Available")) << behaviour;
    TapAndWait("Close");
    EXPECT_EQ(ReturnFromAGame(), "");
    EXPECT_EQ(Coins(), kStartingCoins);
  }
}

TEST_F(AdsTest, TheLobbyShowsAdvertisementsOnlyToSettledPlayersWhoNeverPaid) {
  // Neighbouring rows mark the limits: day 2 shows nothing where day 3 does, and visit 3 nothing
  // where visit 4 does. By day 14 the first return meets a video and the second an ordinary
  // advertisement. One purchase turns both off.
  const struct {
    int session, days;
    bool payer;
    const char *first, *second;
  } players[] = {{4, 2, false, "", ""},
                 {3, 3, false, "", ""},
                 {4, 3, false, "ADVERTISEMENT", "ADVERTISEMENT"},
                 {4, 14, false, "VIDEO", "ADVERTISEMENT"},
                 {4, 14, true, "", ""}};
  for (const auto& player : players) {
    SCOPED_TRACE(fmt::format("visit {}, day {}, payer {}", player.session, player.days, player.payer));
    // The game must have quit before the preferences are cleared, since a quit can still store its
    // own values over the empty ones.
    Quit();
    host.preferences.stored.clear();
    StartVisit(player.session, player.days);
    if (player.payer) PSPlayer::Instance().AddPurchase("any");
    EXPECT_EQ(ReturnFromAGame(), player.first);
    EXPECT_EQ(ReturnFromAGame(), player.second);
    EXPECT_EQ(Coins(), kStartingCoins);
  }
}

TEST_F(AdsTest, APlayerWithoutCoinsFindsEveryWayToGetSome) {
  Start();
  SetBalance(0);
  Open("OutOfCoinsDialog");
  TapAndWait("OpenStore");
  EXPECT_TRUE(CanTap("Package0"));
  TapAndWait("Close");
  EXPECT_TRUE(CanTap("OutOfCoinsDialog/DailyBonus"));
  TapAndWait("OutOfCoinsDialog/HourlyBonus", 3);
  WatchVideo("OutOfCoinsDialog/WatchVideo");
  TapAndWait("Collect");
  // From a balance of 0, the video gave 20 and the hourly bonus 200.
  EXPECT_EQ(Coins(), 220);
}

TEST_F(AdsTest, TheSpecialOfferMayShowFourTimesInEachOfTheMiddleVisits) {
  for (const auto& [session, allowed] : {std::pair{7, 0}, {8, 4}, {19, 4}, {20, 0}}) {
    StartVisit(session);
    int shown = 0;
    // Asking nine times finds the limit: visits 8 and 19 agree four times and refuse five, while
    // visits 7 and 20 refuse all nine.
    for (int i = 0; i < 9; ++i) shown += AdManager::Instance()->ShouldShowOffer();
    EXPECT_EQ(shown, allowed) << session;
  }
  AdManager::Instance()->ShowOffer("lobby");
  AdManager::Instance()->ShowLastChanceOffer("lobby");
  EXPECT_EQ(Dialogs(), (Names{"SpecialOfferDialog", "LastChanceOfferDialog"}));
}

// Always has something to show, and reports only what the test makes it.
class ScriptedAds : public services::Ads {
 public:
  void SetUserId(const std::string&) override {}
  void SetMetaData(const std::string&, const std::string&) override {}
  void Init(const std::string&, const std::vector<AdUnit>&) override {}
  void InitAdQuality(const std::string&, services::AdQualityConfig) override {}
  void SetPaused(bool) override {}
  void LoadInterstitial() override {}
  bool IsLoaded(AdUnit) const override { return true; }
  bool IsCapped(AdUnit, std::string_view placement) const override { return placement == "Capped"; }
  void Show(AdUnit, const std::string&) override {}
};

class PendingRewardTest : public BonusTest {
 protected:
  void StartGame() override {
    BonusTest::StartGame();
    // Provided after the base start, so that the scripted service replaces whatever that start put
    // in place.
    Provide<services::Ads>(std::make_shared<ScriptedAds>());
  }
  static services::Ads::RewardedEvents& Video() { return Service<services::Ads>()->video; }
};

TEST_F(PendingRewardTest, IsPaidAtMostOnceAndNeverForAnotherAdvertisement) {
  // On this visit the first ShowLobbyInterstitial shows a video and the second an ordinary
  // advertisement. Two cases below make the same call and rely on that order.
  StartVisit(4, 14);
  AdManager& ads = *AdManager::Instance();
  const auto reward = [] { Video().rewarded.Emit({"Lobby"}); };
  const struct {
    const char* what;
    std::function<void()> happens;
    int payouts;
  } cases[] = {
      {"the video closes first", [] { Video().closed.Emit(); }, 1},
      {"the reward is reported twice", reward, 1},
      {"the lobby's video starts", [&] { ads.ShowLobbyInterstitial(); }, 0},
      {"an interstitial starts", [&] { ads.ShowLobbyInterstitial(); }, 0},
      {"another video starts", [&] { ads.ShowRewarded("Lobby", [] {}); }, 0},
      {"another starts within the delay", [&] { reward(), ads.ShowRewarded("Lobby", [] {}); }, 1},
      {"a capped one is asked for", [&] { ads.ShowRewarded("Capped", [] { FAIL(); }); }, 0},
      {"showing fails", [] { Video().showFailed.Emit({}); }, 0},
  };
  // Each case asks for a video with a counting callback, lets its event happen, then reports a
  // reward. Once another advertisement has started, that reward belongs to it and the count stays
  // 0. In the case within the delay, the first reward was reported before the next video began, so
  // it still pays 1.
  for (const auto& entry : cases) {
    int payouts = 0;
    ads.ShowRewarded("Lobby", [&] { ++payouts; });
    entry.happens();
    reward();
    Wait(1);
    EXPECT_EQ(payouts, entry.payouts) << entry.what;
  }
  EXPECT_EQ(Dialogs(), (Names{"GenericDialog", "GenericDialog"}));
}

TEST_F(PendingRewardTest, ALateOneAddsNothingToACollectedBonusButOutlivesItsButton) {
  Start();
  Open("DoubleBonusDialog");
  Tap("Double");
  Tap("Collect");
  // Collect has already paid the single 200, so the late reward finds no bonus left to double.
  Video().rewarded.Emit({});
  Wait(1);
  EXPECT_EQ(Coins(), kStartingCoins + 200);

  Open("OutOfCoinsDialog");
  Tap("OutOfCoinsDialog/WatchVideo");
  TapAndWait("Close");
  // The button went away with its dialog, yet the video's own 20 coins are still paid: 200 + 20.
  Video().rewarded.Emit({});
  Wait(1);
  EXPECT_EQ(Coins(), kStartingCoins + 220);

  Prefs().SetInt("app_rating", 5);
  Tap("HourlyBonus");
  Open("OutOfCoinsDialog");
  // The hourly bonus has just been collected, so this button starts the video that ends its wait.
  // The reward comes after the button is gone and must still make the lobby's button read COLLECT.
  Tap("OutOfCoinsDialog/HourlyBonus");
  TapAndWait("Close");
  Video().rewarded.Emit({});
  Wait(1);
  EXPECT_EQ(Text("HourlyBonus"), "COLLECT");
}

}  // namespace
}  // namespace Dervanto
