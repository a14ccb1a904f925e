// What each service receives when the game calls the facade.
#include "Plugins/Ventrik/Adapters/AppsFlyerAttributionAdapter.h"
#include "Plugins/Ventrik/Adapters/EngineAnalyticsAdapter.h"
#include "Plugins/Ventrik/Adapters/FacebookAnalyticsAdapter.h"
#include "Plugins/Ventrik/Core/Device.h"
#include "Plugins/Ventrik/Core/Errors.h"
#include "Plugins/Ventrik/Core/VentrikImpl.h"
#include "Plugins/Ventrik/Ventrik.h"
#include "platform/engine/PerGame.h"
#include "platform/services/DeviceInfo.h"
#include "tests/Plugins/Ventrik/AnalyticsTest.h"

namespace testing {
namespace {

using namespace Kelmar;
using Events = AnalyticsTest;

TEST_F(Events, ReachEachServiceInItsOwnForm) {
  struct Case {
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*report)();
    std::string online;  // Empty where the service has no row for the event.
    std::string social;
  };
  // Quotes mark a text, so the table pins types as well as values: LogGiftSend gives the online
  // service the count as "3" and the social one 3L. The currency and platform are asked for at run
  // time because they depend on the machine that runs the test.
  const Case cases[] = {
      {[] { Ventrik::LogGiftSend("coin", 3); }, R"(gift_send quantity="3")",
       R"(Gift Sends[3] Gift Type="coin" Quantity=3L)"},
      {[] { Ventrik::LogFriendListImpression(12, true); },
       R"(friend_list_impression count="12" loggedIn="True")", "View Friends[0] Count=12 Logged In=1"},
      {[] { Ventrik::LogLoginComplete(UserLoginMethod::Email); }, R"(login_complete userLoginMethod="Email")",
       "fb_mobile_complete_registration[0] fb_registration_method=Email fb_currency=\"" +
           RegionCurrencyCode() + '"'},
      {[] { Ventrik::LogUserState(5, 2000, std::nullopt); }, "",
       R"(fb_mobile_tutorial_completion[2000] player_level=5L install_source="placeholder" )"
       "primary_currency_amount=2000L"},
      {[] { Ventrik::LogLocalNotificationClick("n", "t", false); },
       R"(local_notification_click contentId="n" contentType="t" coldStartup=false)",
       R"(Local Notification Click[0] Type="t" fb_description="LocalNotificationWarmStartup" Name="n")"},
      {[] { Ventrik::LogGame("Jacks", "poker", 3, 15, 30, 5, false, 1); },
       R"(game_data game="Jacks" family="poker" hands="3" totalBet=15 totalWin=30 denom=5 contest=false gameCount=1)",
       R"(Game Data[0] Name="Jacks" Family="poker" Hands="3" TotalBet="15" TotalWin="30" Denom="5" )"
       R"(Contest="False" GameCount="1")"},
      {[] { Ventrik::LogRateItem("a", "b", "c", 4.5, 5); },
       R"(rate_item contentId="c" contentType="a" contentData="b" ratingGiven="4.5" maxRatingValue="5")",
       R"(fb_mobile_rate[4.5] fb_content_type="a" fb_content_id="c" fb_description="b" fb_max_rating_value=5)"},
      {[] { Ventrik::LogAppRatingPromptComplete(4, 5); },
       R"(app_rating_prompt_complete rating="4" maxRating="5")",
       R"(fb_mobile_rate[4] fb_content_type="com.example.tarsivo" fb_content_id="com.example.tarsivo" )"
       "fb_max_rating_value=5.0"},

      // An absent text is not an empty one.
      {[] { Ventrik::LogAdRewardedClose("", 20, nullptr); },
       R"(ad_rewareded_close placementName="" rewardAmount="20" network=null)",
       R"(Ad Rewarded Close[20] Reward=20 Placement="")"},
      {[] { Ventrik::LogIapClick("", 0.99f, nullptr, ""); },
       R"(iap_click placementName="default" productID="" playerID="")",
       R"(IAP Click[0.99] fb_content_id="" Price=0.99f Placement="default")"},
      {[] { Ventrik::LogHelpPageView(nullptr, 3); }, "help_page_view playerLevel=3",
       "Help Page View[0] Level=3 User Id=null"},
      {[] { Ventrik::LogHelpPageView("", 3); }, R"(help_page_view playerID="" playerLevel=3)",
       R"(Help Page View[0] Level=3 User Id="")"},
      {[] { Ventrik::LogPlayerData(""); }, "player_data",
       fmt::format(R"(Player Data[0] platform="{}")", PlatformName())},
      {[] { Ventrik::LogSupportRequest(); }, "support_request (no dictionary)", "Support Request[0]"},
      {[] { Ventrik::LogPokerBingoReset(); }, "poker_bingo_reset_data",
       R"(Poker Bingo Reset Data[0] Name="PokerBingo")"},

      // The caller's own fields.
      {[] {
         // The online service gets the caller's values as texts, "2" and "True", while the social
         // one gets the int and the bool as they were passed.
         Ventrik::LogCustomEvent("E", EventParameters{{"count", 2}, {"ok", true}});
       },
       R"(custom_event eventName="E" count="2" ok="True")", "E[0] count=2 ok=true"},
      {[] {
         // The social service gets the caller's Level 9 and not the player level 1. The online one
         // gets only the player level, without the caller's fields.
         Ventrik::LogOutOfCoinsDialogShow(1, EventParameters{{"Bet", 5}, {"Level", 9}});
       },
       "out_of_coins_dialog_show playerLevel=1", "Out Of Coins Dailog Impression[0] Level=9 Bet=5"},

      // Names that differ between the facade and the dispatcher.
      {[] { Ventrik::LogVIPTierIncrease(3); }, "", "VIP Level Up Data[0] Level=3"},
      {[] { Ventrik::LogAdOfferWallComplete("p", "n"); },
       R"(ad_offer_wall_complete placementName="p" network="n")",
       R"(Offer Wall Offer Complete[0] Placement="p" Network="n")"},
      {[] { Ventrik::LogPromoFirstTimeBuyerImpression("pack", 2, "p"); }, "",
       R"(Promo Impression[2] Placement="p")"},
  };
  for (const Case& c : cases) {
    c.report();
    // Take empties the inbox, so each case is compared with its own event alone.
    EXPECT_EQ(social.Take(), Lines{c.social});
    // Lines{""} would hold one empty line, so an empty text has to be turned into an empty list.
    EXPECT_EQ(online.Take(), c.online.empty() ? Lines{} : Lines{c.online});
  }
  // Checked once for the whole table: none of these events is one that the attribution service
  // takes.
  EXPECT_EQ(attribution.Take(), Lines{});
  EXPECT_TRUE(log.Saw("Log Local Click: False"));
}

TEST_F(Events, APurchaseIsRecordedAndReportedWithTheStoredFigures) {
  // Stores the level, which comes back as playerLevel=5 in the purchase although the call below
  // does not pass it.
  Ventrik::LogLevelUpPlayer(5);
  Ventrik::LogIapPurchase("small", "USD", 4.5, "store", "", "u1", "Organic");
  EXPECT_EQ(online.Take().back(),
            R"(iap_purchase productID="small" currencyCode="USD" price="4.50" placementName="store" )"
            R"(lastGamePlayed="null" sessionOrigin="Organic" totalPurchaseCount=1 totalPurchaseAmount=4.5f )"
            R"(daysSinceInstall=0 session=1 playerLevel=5 playerID="u1")");

  // A day and a half counts as one whole day since install. The restart begins session 2, while
  // the purchase totals carry over: 4.5 + 1000 = 1004.5.
  host.clock.Advance(36 * 3600);
  Configure(2);
  // Absent texts become "default", apart from the session origin, which stays null.
  Ventrik::LogIapPurchase(nullptr, nullptr, 1000, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(
      social.Take().back(),
      R"(fb_mobile_purchase[1000] fb_content_id="default" fb_currency="default" Price=1000f )"
      "Total Purchase Count=2 Total Purchase Amount=1004.5f Days Since Install=1 Session=2 Player Level=5 "
      R"(Last Game Played="default" Placement="default" Session Origin=null)");
  // Both purchases are here, since the inbox was not emptied and outlasts the restart. Revenue has
  // two decimals even for a whole amount.
  EXPECT_EQ(
      attribution.Take(),
      (Lines{R"(af_purchase af_currency="USD" af_revenue="4.50" af_quantity="1" af_content_id="small" )"
             R"(placement="store" lastGamePlayed="" sessionOrigin="Organic")",
             R"(af_purchase af_currency="default" af_revenue="1000.00" af_quantity="1" )"
             R"(af_content_id="default" placement="default" lastGamePlayed="default" sessionOrigin=null)"}));

  implicitPurchaseLogging = true;
  Ventrik::LogIapPurchase("small", "USD", 1, "store", "", "u1", "Organic");
  // With implicit logging on, the network records purchases by itself, and an event from the
  // adapter would count them twice. The attribution service is not affected.
  EXPECT_EQ(social.Take(), Lines{});
  EXPECT_EQ(attribution.Take().size(), 1u);
}

TEST_F(Events, NumberTextsFollowTheDeviceButRevenueDoesNot) {
  // A device that writes 4.5 as 4,5: the second mark is the decimal one.
  struct CommaDevice : services::DeviceInfo {
    std::string Model() const override { return ""; }
    std::string OperatingSystem() const override { return ""; }
    services::NumberMarks Marks() const override { return {".", ","}; }
  };
  engine::Provide<services::DeviceInfo>(std::make_shared<CommaDevice>());
  Ventrik::LogAppRatingPromptComplete(4.5, 5);
  Ventrik::LogIapPurchase("p", "EUR", 1234.5, "store", "", "u", "Organic");
  EXPECT_EQ(online.events.at(0), R"(app_rating_prompt_complete rating="4,5" maxRating="5")");
  // 1234.5 is large enough to show a thousands mark as well; the revenue has neither of the
  // device's marks.
  EXPECT_PRED_FORMAT2(IsSubstring, R"(af_revenue="1234.50")", attribution.events.at(0));
}

TEST_F(Events, ATutorialIsCountedAndTimedFromItsFirstStep) {
  const auto step = [](std::string_view event, std::string_view name, int number, int duration, int total) {
    return fmt::format(
        R"({} stepName="{}" stepNumber="{}" stepDuration="{}" totalDuration="{}" tutorialName="t")", event,
        name, number, duration, total);
  };
  Ventrik::Instance();
  // Time before the first step must not count, so step "a" still reports 0 and 0.
  Wait(2);
  Ventrik::LogTutorialStep("a", "t");
  Wait(3);
  Ventrik::LogTutorialStep("b", "t");
  Wait(1);
  Ventrik::LogTutorialComplete("t");
  Wait(2);
  Ventrik::LogTutorialSkip("c", "t");
  Ventrik::LogTutorialStep("a", "t");
  // Step "b" comes 3 s after "a", and the completion 1 s later is number 3 with a total of 4.
  // Completing resets the number and takes a new starting time, so the skip 2 s later is number 1
  // with 2 and 2. After the skip, step "a" opens a new tutorial at 0.
  EXPECT_EQ(online.Take(), (Lines{step("tutorial_step", "a", 1, 0, 0), step("tutorial_step", "b", 2, 3, 3),
                                  step("tutorial_complete", "tutorial_complete", 3, 1, 4),
                                  step("tutorial_skip", "c", 1, 2, 2), step("tutorial_step", "a", 1, 0, 0)}));
  // Typed services get the caller's step number, which the facade leaves at 0.
  EXPECT_EQ(
      social.Take().at(3),
      R"(Tutorial Skip[0] step_name="c" step_number=0 tutorial_name="t" total_duration=2 step_duration=2)");
}

TEST_F(Events, StartUpStepsCarryTheCountersFigures) {
  VentrikImpl dispatcher;
  Wait(1);
  // The nines must not appear: number and durations come from the dispatcher's counters. Unlike a
  // tutorial, the start-up is timed from before its first step, so the second waited above counts.
  dispatcher.LogStartupStep("s", 9, 9, 9);
  Wait(2);
  dispatcher.LogStartupComplete(9, 9, 9);
  EXPECT_EQ(social.Take(),
            (Lines{R"(Startup Step[0] Step Name="s" Step Number=1 Step Duration=1 Total Duration=1)",
                   "Startup Complete[0] Step Number=2 Step Duration=2 Total Duration=3"}));
}

TEST_F(Events, AFaultyCallThrowsAndNothingIsSentOrStored) {
  EXPECT_THROW(Ventrik::LogProfileImpression(nullptr), NullReferenceError);
  // The fields may not be left out here, whereas LogUserState accepts std::nullopt for its own.
  EXPECT_THROW(Ventrik::LogCustomEvent("E", std::nullopt), NullReferenceError);
  // The custom event already has a field called eventName, so the caller may not bring another.
  EXPECT_THROW(Ventrik::LogCustomEvent("E", EventParameters{{"eventName", 1}}), std::invalid_argument);
  EXPECT_THROW(Ventrik::LogUserState(1, 1, EventParameters{{"vip", EventValue()}}), std::invalid_argument);
  EXPECT_THROW(Ventrik::LogPvPStart(), NotImplementedError);
  EXPECT_THROW(VentrikImpl().LogIapPurchase("p", "USD", 1, nullptr, 0, 0, 0, 0, 0, "", "", ""),
               NullReferenceError);
  // The refused purchase was not counted either, so the check has to come before the recording.
  EXPECT_EQ(PurchaseAnalytics().GetPurchaseCount(), 0);
  EXPECT_EQ(social.Take(), Lines{});
  EXPECT_EQ(online.Take(), Lines{});
}

TEST_F(Events, EachLevelAddsToTheOneBelow) {
  for (const std::size_t level : {0, 1, 2}) {
    Configure(static_cast<int>(level));
    Ventrik::LogIapPurchase("p", "USD", 1, "store", "", "u", "Organic");
    Ventrik::LogAchievementComplete("standard");
    Ventrik::LogDialogShow("full", "p");
    // The three events need different levels, so level n lets n + 1 of them through; LogDialogShow
    // waits for level 2.
    EXPECT_EQ(social.Take().size(), level + 1);
    EXPECT_EQ(online.Take().size(), level + 1);
    // The purchase reaches attribution even at level 0, and the other two events do not at any
    // level tried.
    EXPECT_EQ(attribution.Take().size(), 1u);

    Ventrik::LogAddToWishlist("id", "type", "data", 2, "USD");
    EXPECT_EQ(social.Take().size(), 1u);
    // Integer division gives 0, 0 and 1: the engine service takes this event only at level 2, the
    // social one at all three.
    EXPECT_EQ(online.Take().size(), level / 2);
  }
}

TEST_F(Events, AdaptersSayWhetherTheirLastEventWentOut) {
  Configure(1);
  // The adapters are called directly here, without the dispatcher and its queue.
  EngineAnalyticsAdapter engine;
  engine.LogAnalyticsEvent("LogDialogShow", nullptr);
  engine.LogAnalyticsEvent("LogUserState", nullptr);
  // At level 1 the dialog event is held back, and LogUserState has no row for this service, so
  // neither goes out.
  EXPECT_FALSE(engine.LastEventSent());
  engine.LogAnalyticsEvent("LogLevelUpVIP", nullptr);
  EXPECT_TRUE(engine.LastEventSent());
  EXPECT_EQ(online.Take(), Lines{"level_up_vip (no dictionary)"});

  FacebookAnalyticsAdapter facebook;
  social.ready = false;
  facebook.LogSpend("coin", 5);
  // The flag follows the latest call: the same event fails while the service is not ready and
  // succeeds once it is.
  EXPECT_FALSE(facebook.LastEventSent());
  social.ready = true;
  facebook.LogSpend("coin", 5);
  EXPECT_TRUE(facebook.LastEventSent());

  AppsFlyerAttributionAdapter installs;
  installs.LogLowPurchase();
  // The service is ready, but this adapter has nothing to send for LogLowPurchase; of the two
  // calls only LogIapPurchase goes out.
  EXPECT_FALSE(installs.LastEventSent());
  installs.LogIapPurchase("p", "USD", 1, "store", 0, 0, 0, 0, 0, "", "", "");
  EXPECT_TRUE(installs.LastEventSent());
}

}  // namespace
}  // namespace testing
