// First use, the settings, and what happens when a service is late or broken.
#include "Plugins/Ventrik/Adapters/AnalyticsAdapterFactory.h"
#include "Plugins/Ventrik/Core/VentrikImpl.h"
#include "Plugins/Ventrik/Settings/VentrikSettings.h"
#include "Plugins/Ventrik/Ventrik.h"
#include "platform/engine/Object.h"
#include "tests/Plugins/Ventrik/AnalyticsTest.h"

namespace testing {
namespace {

using namespace Kelmar;
using Dispatcher = AnalyticsTest;

// Lacks the agent interface, so it can take events only under one of the names that get dictionaries.
struct PlainAdapter : IVentrikAdapter {
  explicit PlainAdapter(std::string_view name) : name(name) {}
  std::string_view GetAgentName() const override { return name; }
  AnalyticsServiceType GetAgentType() const override { return AnalyticsServiceType::GameAnalytics; }
  bool LastEventSent() const override { return true; }
  void Init() override {}
  bool IsInitialized() const override { return inbox.ready; }
  void LogAnalyticsEvent(std::string_view eventName, const EventParameters* parameters) override {
    inbox.Receive(std::string(eventName), parameters);
    // The hook is emptied before it runs, because an event that it logs comes back through this
    // method and would otherwise start it again. It runs after Receive, so the event that
    // triggered it is already recorded.
    if (afterFirst) std::exchange(afterFirst, nullptr)();
  }
  void SetCustomUserId(const Text&) override {}
  void SetAdvertiserTrackingEnabled(bool) override {}

  std::string_view name;
  Inbox inbox;
  std::function<void()> afterFirst;
};

std::string Screen(std::string_view name) { return fmt::format(R"(screen_view screenName="{}")", name); }

TEST_F(Dispatcher, IsMadeOnceAtFirstUse) {
  // A stored choice does not need the dispatcher; the VentrikEvents object appears only with the
  // first event.
  Ventrik::SetSegment("a");
  EXPECT_EQ(engine::Find("VentrikEvents"), nullptr);
  Ventrik::LogScreenView("a");
  Ventrik::LogScreenView("b");
  EXPECT_NE(engine::Find("VentrikEvents"), nullptr);
  EXPECT_EQ(online.Take(), (Lines{Screen("a"), Screen("b")}));
  EXPECT_EQ(log.Count("Ventrik Client Initialized"), 1);

  Configure(2);
  Ventrik::Instance().Init("key");
  Ventrik::Instance().Init("key");
  Ventrik::LogScreenView("c");
  // Configure does not clear the log, so both counts cover the two runs together. The second run,
  // started through Init, has added no client message.
  EXPECT_EQ(log.Count("Ventrik Client Initialized"), 1);
  EXPECT_EQ(log.Count("Ventrik Session 1"), 2);
}

TEST_F(Dispatcher, HoldsEventsForEachServiceUntilItIsReady) {
  social.ready = online.ready = false;
  Ventrik::LogScreenView("a");
  online.ready = true;
  Wait(1);
  // Neither time nor the service becoming ready releases a held event. That takes the next logged
  // event.
  EXPECT_EQ(online.Take(), Lines{});

  Ventrik::LogScreenView("b");
  // Held events go out before the new one, so the order is kept. Each service drains by itself:
  // the social one still waits here.
  EXPECT_EQ(online.Take(), (Lines{Screen("a"), Screen("b")}));
  EXPECT_EQ(social.Take(), Lines{});

  social.ready = true;
  Ventrik::LogScreenView("c");
  EXPECT_EQ(online.Take(), Lines{Screen("c")});
  EXPECT_EQ(social.Take(), (Lines{R"(Screen View[0] Name="a")", R"(Screen View[0] Name="b")",
                                  R"(Screen View[0] Name="c")"}));
  // One message for each held delivery: "a" for the engine service, "a" and "b" for Facebook.
  EXPECT_EQ(log.Count("You are logging an events before Engine Analytics is initialized. QUEUEING"), 1);
  EXPECT_EQ(log.Count("before Facebook Analytics is"), 2);
}

TEST_F(Dispatcher, HoldsFiftyDeliveriesInAll) {
  social.ready = online.ready = false;
  for (int i = 0; i < 26; ++i) Ventrik::LogScreenView(std::to_string(i));
  // 26 events for two services make 52 deliveries, and all services share the 50 places. Events 0
  // to 24 fill them, so number 25 is dropped for both services, with one warning each.
  EXPECT_EQ(log.Count("QUEUEING"), 52);
  EXPECT_EQ(log.Count("Event Queue is Larger than Max Size 50."), 2);

  social.ready = online.ready = true;
  Ventrik::LogScreenView("live");
  // The 25 held events and "live" make 26, so index 24 is the last event that found a place.
  ASSERT_EQ(online.events.size(), 26u);
  EXPECT_EQ(online.events[24], Screen("24"));
}

TEST_F(Dispatcher, AHeldPurchaseKeepsItsDictionaryButItsTypedCallReadsTheTotalsAgain) {
  log.Allow("QUEUEING");
  social.ready = online.ready = false;
  // Both purchases are counted at once although neither is delivered yet, so the stored total is
  // already 2 when the first one goes out.
  for (int i = 0; i < 2; ++i) Ventrik::LogIapPurchase("p", "USD", 1, "store", "", "u", "Organic");
  social.ready = online.ready = true;
  Ventrik::LogScreenView("a");
  // The dictionary was filled when the first purchase was logged and still says 1. Facebook gets a
  // typed call, which reads the stored total during the replay and so reports 2 for that same
  // purchase.
  EXPECT_PRED_FORMAT2(IsSubstring, "totalPurchaseCount=1", online.events.at(0));
  EXPECT_PRED_FORMAT2(IsSubstring, "Total Purchase Count=2", social.events.at(0));
}

TEST_F(Dispatcher, AServiceThatThrowsLosesOnlyItsOwnEvent) {
  log.Allow("QUEUEING");
  social.ready = false;
  Ventrik::LogScreenView("held");
  social.ready = social.broken = true;
  Ventrik::LogScreenView("live");
  // Once for the replayed "held" and once for "live". Both are lost to the broken service, and the
  // engine service still gets them.
  EXPECT_EQ(log.Count("Caught analytics event exception LogScreenView out of order"), 2);

  social.broken = false;
  Ventrik::LogIapRefund("p", 1, "t");
  EXPECT_TRUE(log.Saw("Caught analytics event exception LogIapRefund"));
  // The two events above and the refund, which this adapter does not implement even when the
  // service works.
  EXPECT_EQ(log.Count("Error in Agent Facebook Analytics"), 3);
  // An event that threw is not held for another try, so nothing arrives after the service
  // recovers.
  EXPECT_EQ(social.Take(), Lines{});
  EXPECT_EQ(online.Take().size(), 3u);
}

TEST_F(Dispatcher, AServicesNameDecidesHowItGetsEvents) {
  VentrikImpl dispatcher;
  const auto byDictionary = std::make_shared<PlainAdapter>(AgentName::GameAnalytics);
  // This name is not one of those that get dictionaries, so the dispatcher tries a typed call,
  // which PlainAdapter cannot take. It is registered ahead of byDictionary to show that its
  // failure does not keep the event from the next agent.
  const auto byCall = std::make_shared<PlainAdapter>("game analytics");
  // A null agent is passed over; the single error counted below belongs to byCall.
  dispatcher.RegisterAgent(nullptr);
  dispatcher.RegisterAgent(byCall);
  dispatcher.RegisterAgent(byDictionary);
  dispatcher.LogAppRatingsPromptComplete(7);
  dispatcher.UnregisterAgent(byCall);
  dispatcher.LogSessionStart();
  dispatcher.LogUserState(1, 5000, "ad", EventParameters{{"vip", true}});

  // LogSessionStart adds no line. The caller's own field arrives as the text "True", while the
  // dispatcher's numbers stay int64.
  EXPECT_EQ(
      byDictionary->inbox.events,
      (Lines{
          R"(LogAppRatingsPromptComplete newLevel="7")",
          R"(LogUserState player_level=1L primary_currency_amount=5000L install_source="ad" vip="True")"}));
  // A dispatcher built by hand also reaches the configured services: the same 7 arrives at the
  // social one as the value to sum.
  EXPECT_PRED_FORMAT2(IsSubstring, "fb_mobile_rate[7]", social.events.at(0));
  EXPECT_EQ(log.Count("Error in Agent game analytics"), 1);
  EXPECT_TRUE(log.Saw("Caught analytics event exception LogAppRatingsPromptComplete"));
}

TEST_F(Dispatcher, AnEventLoggedDuringAReplayRepeatsNothing) {
  log.Allow("QUEUEING");
  VentrikImpl dispatcher;
  const auto service = std::make_shared<PlainAdapter>(AgentName::AdjustAttribution);
  dispatcher.RegisterAgent(service);
  service->inbox.ready = false;
  dispatcher.LogLowPurchase();
  dispatcher.LogMidPurchase();
  service->inbox.ready = true;
  // Runs while LogLowPurchase is being delivered, in the middle of the replay that
  // LogChatMessageSent sets off. LogMidPurchase is still held then and must go out before this
  // newer event, and just once.
  service->afterFirst = [&] { dispatcher.LogHighPurchase(); };
  dispatcher.LogChatMessageSent();
  EXPECT_EQ(service->inbox.events,
            (Lines{"LogLowPurchase", "LogMidPurchase", "LogHighPurchase", "LogChatMessageSent"}));
}

TEST_F(Dispatcher, PassesTheUsersChoicesOnWithoutWaiting) {
  social.ready = attribution.ready = false;
  Ventrik::SetCustomUserId("me");
  Ventrik::SetAdvertiserTrackingEnabled(true);
  EXPECT_EQ(social.userId, "me");
  EXPECT_EQ(attribution.userId, "me");
  EXPECT_TRUE(advertiserTracking);
  // The choices are stored as well as passed on, the flag as the integer 1.
  EXPECT_EQ(std::get<std::string>(host.preferences.stored.at("ventrik_custom_user_identifier")), "me");
  EXPECT_EQ(std::get<std::int64_t>(host.preferences.stored.at("advertiser_tracking_enabled")), 1);

  social.broken = true;
  // Unlike an event, a user id that a service refuses throws at the caller. It is stored before
  // the services are told, so "you" is kept, but the exception comes before attribution's turn,
  // which leaves "me" there.
  EXPECT_THROW(Ventrik::SetCustomUserId("you"), std::runtime_error);
  EXPECT_EQ(VentrikUser::Instance().GetCustomIdentifier(), "you");
  EXPECT_EQ(attribution.userId, "me");
}

using Settings = AnalyticsTest;

TEST_F(Settings, TheFirstSlotThatHoldsAServiceGivesItsLevel) {
  Configure(R"({"PrimaryAnalyticsService": 1, "PrimaryAnalyticsLevel": 1, "SecondaryAnalyticsService": 2,
                "ExtraAnalyticsService": 1, "ExtraAnalyticsLevel": 2,
                "AttributionService": 2, "AttributionServiceLevel": 1})");
  const VentrikSettings& settings = VentrikSettings::Instance();
  // Facebook stands in the primary slot with 1 and in the extra slot with 2, and the earlier slot
  // counts. The secondary slot names no level for Engine, which then counts as 3. A service
  // without a slot has 0.
  EXPECT_EQ(settings.getLogLevelForAnalytics("Facebook"), 1);
  EXPECT_EQ(settings.getLogLevelForAnalytics("Engine"), 3);
  EXPECT_EQ(settings.getLogLevelForAnalytics("Firebase"), 0);
  EXPECT_EQ(settings.getLogLevelForAttribution("AppsFlyer"), 1);
  EXPECT_EQ(settings.getLogLevelForAttribution("Kochava"), 0);
  EXPECT_TRUE(log.Saw("Invalid service name for analytics log level: Kochava"));
  EXPECT_EQ(settings.GetDefineForAnalyticsService("Playfab"), "VENTRIK_PLAYFAB_ANALYTICS_ENABLED");
  EXPECT_EQ(settings.GetDefineForAttributionService("None"), "None");
  EXPECT_TRUE(log.Saw("GetDefineForAttributionService Service Not Found None"));
}

TEST_F(Settings, GodModeReplacesTheSlots) {
  Configure(
      R"({"GodMode": true, "PrimaryAnalyticsService": 1, "PrimaryAnalyticsLevel": 0, "AttributionService": 2})");
  Ventrik::LogDialogShow("full", "p");
  Ventrik::LogIapPurchase("p", "USD", 1, "store", "", "u", "Organic");
  // LogDialogShow needs level 2, so its arrival shows that the primary slot's 0 is not used. The
  // engine service gets both events although no slot names it.
  EXPECT_EQ(social.events.size(), 2u);
  EXPECT_EQ(online.events.size(), 2u);
  // Kochava is tried in place of the slot's AppsFlyer, and no adapter can be made for it, so the
  // purchase goes to no attribution service.
  EXPECT_EQ(attribution.events, Lines{});
  EXPECT_TRUE(log.Saw("Ventrik Invalid Analytics Adapter setting for create: 3 Firebase"));
  EXPECT_TRUE(log.Saw("Ventrik Invalid attribution adapter setting for create: 1 Kochava"));
  EXPECT_EQ(log.Count("Set a service in the Ventrik Settings Panel"), 2);
}

TEST_F(Settings, AnAddedAdapterIsBuiltAndAnUnknownOptionSkipped) {
  Configure(R"({"PrimaryAnalyticsService": 7, "ExtraAnalyticsService": 4})");
  const auto added = std::make_shared<PlainAdapter>(AgentName::GameAnalytics);
  // The lambda copies the shared pointer, so the factory returns the very adapter that the test
  // inspects.
  AnalyticsAdapterFactory::RegisterAdapterType("Kelmar.GameAnalyticsAdapter", [=] { return added; });
  Ventrik::LogLowPurchase();
  EXPECT_EQ(added->inbox.events, Lines{"LogLowPurchase"});
  EXPECT_TRUE(log.Saw("Create agent of type Kelmar.GameAnalyticsAdapter"));
  EXPECT_TRUE(log.Saw("setting for create: 7 None"));
  EXPECT_TRUE(log.Saw("Set a service"));
}

TEST_F(Settings, AnUnusableAssetChoosesNoService) {
  int errors = 0;
  // In turn: no file, a text cut short, a top level that is no object, a wrong type, a fraction,
  // and 2^32 + 1. Cut to 32 bits the last would be 1, a valid service, so it has to be refused and
  // not narrowed.
  for (const std::string asset :
       {"(missing)", "{", "[]", R"({"PrimaryAnalyticsService": 1, "GodMode": "yes"})",
        R"({"PrimaryAnalyticsService": 1.5})", R"({"PrimaryAnalyticsService": 4294967297})"}) {
    Configure(asset);
    // Configure has just written the file. Removing it after the restart is early enough, since
    // the settings are read at first use.
    if (asset == "(missing)") host.assets.files.clear();
    Ventrik::LogScreenView("a");
    Ventrik::LogScreenView("b");
    // Two events give one error, so the asset is not tried again for each event. The log runs on
    // through the loop, hence the rising total.
    EXPECT_EQ(log.Count("VentrikSettings.json cannot be used"), ++errors) << asset;
    EXPECT_EQ(social.Take(), Lines{}) << asset;
  }
}

}  // namespace
}  // namespace testing
