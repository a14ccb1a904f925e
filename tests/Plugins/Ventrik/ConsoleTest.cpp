// The debugging aids and the examples.
#include <thread>

#include "Plugins/Ventrik/Core/VentrikUser.h"
#include "Plugins/Ventrik/Examples/GameManager.h"
#include "Plugins/Ventrik/Examples/VentrikTestScript.h"
#include "Plugins/Ventrik/Productivity/Console/MockVentrikAgent.h"
#include "Plugins/Ventrik/Productivity/Console/VentrikEventTestDialog.h"
#include "Plugins/Ventrik/Productivity/Console/VentrikEventVerifier.h"
#include "platform/engine/PerGame.h"
#include "platform/services/SocialNetwork.h"
#include "platform/ui/Ui.h"
#include "tests/Plugins/Ventrik/AnalyticsTest.h"

namespace testing {
namespace {

using namespace engine;
using namespace Kelmar;
using Console = AnalyticsTest;

TEST_F(Console, TheVerifierListsTheMocksEventsAndPassesReportsOn) {
  VentrikEventVerifier verifier;
  EXPECT_EQ(verifier.eventMap.size(), 102u);
  EXPECT_TRUE(verifier.eventMap.contains("LogLeveEnd"));
  EXPECT_THROW(MockVentrikAgent().LogTutorialStep("a", 1), NotImplementedError);

  Lines heard;
  verifier.VentrikEventReceived().Subscribe(
      [&](auto, auto parameters, auto, auto) { heard.emplace_back(parameters); });
  const auto counting = verifier.UpdateCount().Subscribe([&](auto name) { heard.emplace_back(name); });
  verifier.IncrementEventCount("LogEarn", "first", "", AnalyticsServiceType::Facebook);
  verifier.UpdateCount().Unsubscribe(counting);
  verifier.IncrementEventCount("LogEarn", "second", "", AnalyticsServiceType::Facebook);
  // The first call reaches both subscribers, the count before the report. By the second call the
  // count subscriber has gone, so only "second" is added.
  EXPECT_EQ(heard, (Lines{"LogEarn", "first", "second"}));
}

TEST_F(Console, ThreadsThatSubscribeTogetherDoNotLoseEachOther) {
  Notification<> notification;
  int calls = 0;
  const auto subscribe = [&] {
    for (int i = 0; i < 500; ++i) notification.Subscribe([&] { ++calls; });
  };
  { const std::jthread first(subscribe), second(subscribe); }
  // Both threads were joined at the closing brace above, so Raise runs alone and the plain int
  // needs no lock. A subscription lost between the threads would leave calls below 2 x 500.
  notification.Raise();
  EXPECT_EQ(calls, 1000);
}

// Runs every operation through every adapter, so a row that goes missing or astray changes a count.
TEST_F(Console, TheTestScreenCallsEveryOperation) {
  Object& grid = Root().AddChild("Grid");
  auto& screen = Root().AddChild("Screen").Add<VentrikEventTestDialog>();
  screen.gridArea = grid;
  screen.testButtonTemplate = Template("Button", [](Object& root) {
    root.Add<Button>();
    root.AddChild("Label").Add<Label>();
  });
  Step();
  EXPECT_EQ(grid.FindChild("Init"), nullptr);
  EXPECT_EQ(grid.FindChild("LogScore")->GetInChildren<Label>()->text(), "LogScore");

  Lines refused;
  for (Button* button : grid.GetAllInChildren<Button>()) {
    // Caught for each button, so one refusal does not end the loop, and the names are kept in the
    // order of the grid. Any other exception still fails the test.
    try {
      button->onClick.Emit();
    } catch (const NotImplementedError&) {
      refused.push_back(button->object().name);
    }
  }
  EXPECT_EQ(refused, (Lines{"LogPvPStart", "LogPvPComplete", "LogTurnStart", "LogTurnEnd", "GetAgentName",
                            "GetAgentType"}));
  // The refund is the one event that the Facebook adapter refuses. That error is logged and does
  // not reach the button, which is why LogIapRefund is not in the list above.
  EXPECT_EQ(log.Count("Error in Agent Facebook Analytics"), 1);
  EXPECT_TRUE(log.Saw("LogIapRefund is not implemented"));
  // These totals hold for level 2, which the fixture's constructor sets; a lower level lets fewer
  // events through.
  EXPECT_EQ(social.events.size(), 161u);  // The 162 events, less the refund.
  EXPECT_EQ(online.events.size(), 151u);  // Less the eleven without a row.
  EXPECT_EQ(attribution.events.size(), 1u);
  EXPECT_EQ(VentrikUser::Instance().GetPlayerLevel(), 0);
}

TEST_F(Console, TheExampleScriptStartsTheFacadeAndReportsALevel) {
  auto& script = Root().AddChild("Example").Add<VentrikTestScript>();
  Step();
  EXPECT_TRUE(log.Saw("Ventrik: Initialization Start"));
  script.LogLevelUp();
  EXPECT_EQ(online.Take(), Lines{R"(level_up_player newLevel="1")"});
}

// A network that can start and does nothing else. It counts its starts and keeps the callback
// given to Initialize, so the test can act as the network and hide or show the game.
struct StartOnlyNetwork : services::SocialNetwork {
  void Initialize(std::function<void()> done, std::function<void(bool)> onHideGame) override {
    // Raised before done is called, because IsInitialized reads it and whoever receives done may
    // ask. As done runs inside Initialize, no frame has to pass before the start is complete.
    ++starts;
    showGame = onHideGame;
    done();
  }
  bool IsInitialized() const override { return starts > 0; }
  std::optional<AccessToken> CurrentAccessToken() const override { return std::nullopt; }
  void LogInWithReadPermissions(const std::vector<std::string>&, Done) override {}
  void LogOut() override {}
  void Graph(Method, const std::string&, Done) override {}
  void SendAppRequest(const AppRequest&, Done) override {}
  void ShareLink(const std::string&, Done) override {}

  int starts = 0;
  std::function<void(bool)> showGame;
};

TEST_F(Console, TheExampleManagerStartsTheNetworkOnceAndStopsTimeUnderItsWindows) {
  const auto network = std::make_shared<StartOnlyNetwork>();
  Provide<services::SocialNetwork>(network);
  auto& manager = Root().AddChild("Example").Add<GameManager>();
  Step();
  // The manager has started the network in the Step above, so this repeated Init must find it
  // running and log that, without a second Initialize.
  manager.Init();
  EXPECT_EQ(network->starts, 1);
  EXPECT_EQ(log.Count("App Already Initialized"), 1);
  EXPECT_EQ(log.Count("social network: False"), 2);

  // The argument says whether the game is visible: false stops time, and true lets it run again.
  network->showGame(false);
  EXPECT_EQ(TimeScale(), 0);
  network->showGame(true);
  EXPECT_EQ(TimeScale(), 1);
}

}  // namespace
}  // namespace testing
