#include "app/screens/keno/KenoModes.h"
#include "app/theme/Dialog.h"
#include "framework/core/PSPlayer.h"
#include "framework/ui/Toasts.h"
#include "games/videopoker/table/VideoPokerScene.h"
#include "games/videopoker/variants/Catalogue.h"
#include "tests/app/layout/LayoutFaults.h"
#include "tests/social/SocialTest.h"
#include "tools/driver/Inspect.h"

namespace Dervanto {
namespace {

constexpr std::pair<int, int> kDesignSizes[] = {{720, 1280}, {1280, 720}};

class LayoutTest : public testing::SocialTest {
 protected:
  // Turns the window with the object showing, and turns it back.
  std::string FaultsInBothOrientations(Handle<Object> top) {
    std::string report;
    for (const auto& [width, height] : kDesignSizes) {
      Resize(width, height);
      Step(3);
      for (const std::string& fault : testing::LayoutFaults(*top))
        report += fmt::format("{}x{}: {}\n", width, height, fault);
    }
    return report;
  }

  // Checks the topmost dialog, on each of its tabs, and leaves it.
  std::string FaultsOfDialog() {
    const Handle<Object> dialog = tools::TopDialog();
    if (!dialog) return "No dialog is open";
    std::string report = FaultsInBothOrientations(dialog);
    Names tabs;
    for (const Object* control : tools::ControlsWithin(*dialog)) {
      if (control->name.ends_with("Tab")) tabs.push_back(control->name);
    }
    for (const std::string& tab : tabs) {
      TapAndWait(tab, 0.5);
      report += FaultsInBothOrientations(dialog);
    }
    return report + (Leave(dialog) ? "" : dialog->name + " has no way out\n");
  }

  // A toast leaves by itself.
  bool Leave(Handle<Object> dialog) {
    const Names waysOut{"ClearSuspend", "Cancel", "Close", "Collect"};
    for (int tries = 0; dialog && tries < 6; ++tries) {
      const auto wayOut = std::ranges::find_if(waysOut, [&](const auto& name) { return CanTap(name); });
      if (wayOut != waysOut.end()) Tap(*wayOut);
      Wait(1);
    }
    return !dialog;
  }

  void CheckEveryTemplate() {
    for (const std::string& name : driver().DialogTemplates()) {
      SCOPED_TRACE(name);
      Open(name);
      EXPECT_EQ(FaultsOfDialog(), "");
      CloseDialogs();
    }
  }

  void CheckScreen() { EXPECT_EQ(FaultsInBothOrientations(Root()), "") << Screen(); }

  void CheckGame(std::string_view tile) {
    TapAndWait(tile);
    CloseDialogs();
    ASSERT_NE(Screen(), "Lobby");
    CheckScreen();
    TapAndWait("MenuButton");
    CloseDialogs();
  }
};

TEST_F(LayoutTest, EveryDialogFitsAndHasAWayOut) {
  Begin();
  CheckEveryTemplate();

  // Again with the lists filled, and the store in its other layout.
  host.data.Write("leaderboards.json", R"({"JackpotWinners": [
      {"playerId": "a", "playerName": "Maximiliana Wolkenstein-Montague", "score": 2},
      {"playerId": "b", "playerName": "Al", "score": 1}]})");
  host.data.Write("remote-config.json", R"({"store_layout": "horizontal"})");
  BeginLoggedIn();
  CheckEveryTemplate();
}

TEST_F(LayoutTest, EverySandboxSheetFitsAndHasAWayOut) {
  log.Allow("Login Canceled");
  Begin();
  for (const Names& way : {Names{"WatchVideo"}, {"BuyCoins", "Package0"}, {"Settings", "Login"}}) {
    for (const std::string& name : way) TapAndWait(name);
    ASSERT_EQ(Dialogs().back(), "SandboxSheet");
    EXPECT_EQ(FaultsOfDialog(), "");
    CloseDialogs();
  }
}

// Toasts come at any moment, so at any shape of window they must leave the largest dialog, title plate and
// corner button included, in view; and where they already did, they stay where they were.
TEST_F(LayoutTest, AToastLeavesTheLargestDialogInView) {
  constexpr std::pair<int, int> kShapes[] = {{1280, 720},  {720, 1280},  {1024, 768},
                                             {800, 600},   {1280, 960},  {768, 1024},
                                             {1920, 1080}, {1080, 1920}, {2340, 1080}};
  Begin();
  ToastController::ShowToast("Your support ID has been copied");
  for (const std::string toast : {"ToastNotification", "AchievementToastDialog", "ToastGroup"}) {
    SCOPED_TRACE(toast);
    CloseDialogs();
    if (toast != "ToastGroup") Open(toast);
    const auto bounds = [&] {
      return toast == "ToastGroup" ? driver().Find("ToastGroup")->WorldBounds()
                                   : tools::TopDialog()->WorldBounds();
    };
    std::vector<Rect> alone;
    for (const auto& [width, height] : kShapes) {
      Resize(width, height);
      Step(3);
      alone.push_back(bounds());
    }
    Open("PurchaseDialog");
    Wait(0.5);
    if (toast != "ToastGroup") Open(toast);
    for (int i = 0; const auto& [width, height] : kShapes) {
      SCOPED_TRACE(fmt::format("{}x{}", width, height));
      Resize(width, height);
      Step(3);
      const Rect here = bounds();
      bool wasClear = true;
      for (const char* piece :
           {"PurchaseDialog/Panel", "PurchaseDialog/Panel/Plate", "PurchaseDialog/Panel/Close"}) {
        const Rect dialog = driver().Find(piece)->WorldBounds();
        EXPECT_TRUE(here.Intersection(dialog).IsEmpty()) << piece;
        wasClear = wasClear && alone[i].Intersection(dialog).IsEmpty();
      }
      if (wasClear) {
        EXPECT_EQ(here, alone[i]);
      }
      ++i;
    }
  }
}

TEST_F(LayoutTest, EveryScreenFits) {
  log.Allow("RetreiveHitHistory has no key");
  Begin();
  CheckScreen();
  for (const KenoMode& mode : KenoModes()) CheckGame(mode.gameName);
  TapAndWait("PokerTab");
  CheckScreen();
  for (const char* hands : {"1", "3", "5", "10", "25", "50", "100"}) {
    Tap("PokerTab");
    Tap(hands);
    CheckGame(AllVariants().front().templateName);
  }
  Tap("PokerTab");
  Tap("1");
  for (const VariantInfo& variant : AllVariants()) {  // Each has its own pay table.
    Tap("PokerTab");
    CheckGame(variant.templateName);
  }
  TapAndWait("HomeButton");
  CloseDialogs();
  CheckScreen();
}

// The banner flashes on while the result is still being read, so it must leave every card and read-out clear.
TEST_F(LayoutTest, TheTableBannerCoversNothingAtAnyHandCount) {
  Begin();
  SetBalance(100'000'000);
  for (const char* hands : {"1", "3", "5", "10", "25", "50", "100"}) {
    SCOPED_TRACE(hands);
    Tap("PokerTab");
    Tap(hands);
    TapAndWait(AllVariants().front().templateName, 3);
    CloseDialogs();
    auto& table = *driver().Find(Screen())->Get<VideoPokerScene>();
    TapAndWait("DealButton", 3);
    Tap("Card0");
    Tap("Card1");
    TapAndWait("DealButton");
    WaitUntil([this] { return CanTap("DealButton"); });
    // A win's amount shows where the table has one: the banner must keep clear of it too.
    table.currentWinLabel->SetText("WIN 12500");
    table.currentWinLabel->object().SetActive(true);
    WaitUntil([&table] { return table.flashingInfo->activeSelf(); }, 10);

    for (const auto& [width, height] : kDesignSizes) {
      Resize(width, height);
      Step(3);
      ASSERT_TRUE(table.flashingInfo->activeSelf());
      EXPECT_EQ(testing::CoverFaults(Root(), *table.flashingInfo), std::vector<std::string>{}) << width;
    }
    TapAndWait("MenuButton");
    CloseDialogs();
  }
}

TEST_F(LayoutTest, RowsCloseUpAroundTheVideoButtonThatAPayerDoesNotSee) {
  Begin();
  TapAndWait("BuyCoins");
  Tap("Package0");
  TapAndWait("Confirm");
  CloseDialogs();
  ASSERT_TRUE(PSPlayer::Instance().IsPayer());
  ASSERT_FALSE(Has("WatchVideo"));
  CheckScreen();
  Open("OutOfCoinsDialog");
  EXPECT_EQ(FaultsOfDialog(), "");
}

TEST_F(LayoutTest, TheCheckFindsEachKindOfFault) {
  Begin();
  RegisterTemplate("Faulty", [](Object& root) {
    Object& panel = theme::DialogPanel(root, "FAULTY", {600, 600});
    theme::TextButton(panel, "Wide", "", At(400, 0));
    theme::TextButton(panel, "Low", "", At(0, 200, 160, 40));
    theme::TextButton(panel, "Under", "", At(0, 100));
    theme::TextButton(panel, "Over", "", At(140, 100));
    theme::Text(panel, "Cut", std::string(200, 'x'), 24, At(0, 0, 200, 30));
    theme::Text(panel, "Tiny", std::string(40, 'x'), 24, At(0, -60, 200, 30));
    theme::Text(panel, "First", "Words", 24, At(0, -120));
    theme::Text(panel, "Second", "Words", 24, At(30, -130));
    theme::Picture(panel, "Cover", Box{}, At(0, -120, 40, 40));
    theme::TextButton(panel, "Kept", "", At(-200, -200, 120, 48));
    theme::TextButton(panel, "Gone", "", At(0, -200, 120, 48)).object().SetActive(false);
  });
  Open("Faulty");
  const std::string report = FaultsOfDialog();
  for (const char* fault :
       {"Wide is not wholly in view", "Low is only 40 high", "Over overlaps Under", "Cut is cut short",
        "Tiny had to shrink", "Second overlaps First", "Gone is hidden and leaves a hole", "no way out"}) {
    EXPECT_TRUE(report.find(fault) != report.npos) << fault << " is not in:\n" << report;
  }
  Open("Faulty");
  const std::vector<std::string> hidden = testing::CoverFaults(Root(), *driver().Find("Cover"));
  ASSERT_EQ(hidden.size(), 2u);
  EXPECT_TRUE(hidden[0].ends_with("/Faulty/Panel/First")) << hidden[0];
  EXPECT_TRUE(hidden[1].ends_with("/Faulty/Panel/Second")) << hidden[1];
}

}  // namespace
}  // namespace Dervanto
