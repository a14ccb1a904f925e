/*
 * Plays through the lobby, the tables and keno by tapping named controls, and checks that a choice
 * made on one screen holds on the next. The choices travel through the stored preferences: a test
 * changes one by a control or writes it directly, then opens the lobby again or sits down, and
 * reads the labels, toggles and table that result. SitDown takes the number of hands, which also
 * decides the screen, such as Poker1 or Poker5.
 */
#include "framework/core/Ports.h"
#include "games/videopoker/controls/TableSettings.h"
#include "tests/games/videopoker/table/TableTest.h"

namespace Dervanto {
namespace {

using LobbyTest = TableTest;

TEST_F(LobbyTest, ABetChosenAtTheTableShowsInTheLobby) {
  OpenLobby();
  SitDown(1);
  // A balance of 1000 coins covers one credit at Bet1000 but not at Bet2500. At 5 coins a credit
  // it makes 1000 / 5 = 200 credits, and later, at 200 coins, 1000 / 200 = 5.
  SetBalance(1000);
  TapAndWait("BetPerCredit");
  EXPECT_TRUE(CanTap("Bet1000"));
  EXPECT_FALSE(CanTap("Bet2500"));
  TapAndWait("Bet5");
  EXPECT_EQ(Text("BetAmountLabel"), "$.05");
  EXPECT_EQ(Text("CashLabel"), "CASH 10.00");

  TapAndWait("MenuButton");
  EXPECT_EQ(Text("BetAmountLabel"), "$.05");
  EXPECT_EQ(Text("CreditsDisplay"), "CREDIT 200");
  TapAndWait("BetPerCredit");
  TapAndWait("Bet200");
  EXPECT_EQ(Text("BetAmountLabel"), "$2");
  EXPECT_EQ(Text("CreditsDisplay"), "CREDIT 5");
}

TEST_F(LobbyTest, AReturnFromAGameChecksForAwardsAfterTheFirstSession) {
  struct Support : SupportAwardsPort {
    void CheckSupportAwards() override { ++checks; }
    int checks = 0;
  };
  // The first pass is the first session, whose return from the table must not check; the second
  // pass must check once. Each pass counts on a port of its own, so the 1 can't include anything
  // from the pass before.
  for (const int expected : {0, 1}) {
    OpenLobby();
    const auto support = std::make_shared<Support>();
    Provide<SupportAwardsPort>(support);
    SitDown(1);
    TapAndWait("MenuButton");
    EXPECT_EQ(support->checks, expected);
  }
}

TEST_F(LobbyTest, TheStyleAndTheHandCountOutlastARestart) {
  OpenLobby();
  SitDown(5);
  TapAndWait("StyleButton");
  Tap("Back_2");
  Tap("TableColors/Blue");
  const Color blue = driver().Find("TableColors/Blue")->Get<Image>()->color;
  const Vec2 farRight = CenterOf("DealSpeed") + Vec2{150, 0};
  Down(farRight);
  Up(farRight);
  EXPECT_EQ(Text("DealSpeedValue"), "Medium");
  CloseDialogs();
  EXPECT_EQ(table().background->color, blue);
  EXPECT_EQ(Text("SpeedButton"), "Speed >>>");
  // The drag left the fastest step, so the first tap wraps round to a single arrow, and the fourth
  // shows that the cycle has three steps.
  for (const char* text : {"Speed >", "Speed >>", "Speed >>>", "Speed >"}) {
    Tap("SpeedButton");
    EXPECT_EQ(Text("SpeedButton"), text);
  }

  OpenLobby();
  EXPECT_TRUE(driver().Find("HandCounts/5")->Get<Toggle>()->isOn());
  // No hand count is chosen this time: the stored five alone has to lead to Poker5.
  TapAndWait(kJacksOrBetter);
  EXPECT_EQ(Screen(), "Poker5");
  EXPECT_EQ(table().background->color, blue);
  EXPECT_EQ(ExtraHands().back()->tableCards[0]->back, Sprite(Art{"cards/Back_2"}));
  TapAndWait("StyleButton");
  EXPECT_TRUE(driver().Find("TableColors/Blue")->Get<Toggle>()->isOn());
  EXPECT_TRUE(driver().Find("Back_2")->Get<Toggle>()->isOn());
}

// The slider offers the steps of the speed button, which keno plays as well. A faster step left by an older
// slider shows as the fastest of them, and keno plays it without a word.
TEST_F(LobbyTest, TheSpeedSliderStopsAtTheFastestStepThatBothGamesPlay) {
  log.Allow("RetreiveHitHistory has no key");
  OpenLobby();
  Prefs().SetInt(TableSettings::kDealSpeed, 3);
  SitDown(1);
  TapAndWait("StyleButton");
  EXPECT_EQ(Text("DealSpeedValue"), "Medium");
  EXPECT_EQ(driver().Find("DealSpeed")->Get<Slider>()->value(), 2);

  const Vec2 left = CenterOf("DealSpeed") - Vec2{150, 0};
  const Vec2 farRight = CenterOf("DealSpeed") + Vec2{400, 0};
  // The slider already stands at its top step, so the drag starts at the left to make the value
  // change. Its end lies far beyond the track and must still store 2, in place of the 3 written
  // above.
  Down(left);
  Move(farRight);
  Up(farRight);
  EXPECT_EQ(Text("DealSpeedValue"), "Medium");
  EXPECT_EQ(Prefs().GetInt(TableSettings::kDealSpeed), 2);
  CloseDialogs();
  EXPECT_EQ(Text("SpeedButton"), "Speed >>>");

  TapAndWait("MenuButton");
  TapAndWait("KenoTab");
  TapAndWait("keno");
  CloseDialogs();
  TapAndWait("QuickPick");
  Tap("StartButton");
  Wait(20 * 0.08 + 0.5);  // Twenty balls at the fastest step.
  EXPECT_TRUE(CanTap("StartButton"));
  EXPECT_EQ(Prefs().GetInt(TableSettings::kDealSpeed), 2);
}

TEST_F(LobbyTest, OneHandCanBeChosenOverAStoredCountThatHasNoToggle) {
  OpenLobby();
  Prefs().SetInt("video_poker_hand_count", 7);
  // The lobby is opened a second time so that it starts with the count of 7 already stored.
  OpenLobby();
  SitDown(1);
  EXPECT_EQ(Screen(), "Poker1");
}

TEST_F(LobbyTest, BadStoredSettingsLeaveAPlayableTable) {
  OpenLobby();
  Prefs().SetString("video_poker_background_color", "AAAAAAA=");
  Prefs().SetString("video_poker_card_back", "Tartan");
  Prefs().SetString("card_front_style", "Gothic");
  log.Allow("Ignoring the bad stored value");
  OpenLobby();
  SitDown(1);
  EXPECT_EQ(table().background->color, (Color{0, 0.549f, 0, 1}));
  EXPECT_EQ(Prefs().GetString("video_poker_card_back"), "Back_1");

  // This is written after sitting down, so it is the deal that meets the bad step. The hand is
  // still dealt, and 0 is stored in place of the 4.
  Prefs().SetInt("video_poker_deal_speed", 4);
  Play();
  EXPECT_TRUE(table().tableCards[0]->front);
  EXPECT_EQ(Prefs().GetInt("video_poker_deal_speed"), 0);
}

}  // namespace
}  // namespace Dervanto
