#include <cmath>
#include <numbers>

#include "app/screens/keno/KenoModes.h"
#include "app/theme/Dialog.h"
#include "framework/core/PSPlayer.h"
#include "framework/ui/Toasts.h"
#include "framework/ui/WheelBonusCore.h"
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

// Toasts come at any moment, so at any shape of window they must stay as large as ever and leave the largest
// dialog, title plate and corner button included, in view wherever a whole toast fits beside it; where none
// does, they still leave its corner button in view.
TEST_F(LayoutTest, AToastLeavesTheLargestDialogInView) {
  struct Shape {
    int width, height;
    bool roomBeside;
  };
  constexpr Shape kShapes[] = {{1280, 720, true},  {720, 1280, true}, {1024, 768, false}, {800, 600, false},
                               {1280, 960, false}, {768, 1024, true}, {1920, 1080, true}, {1080, 1920, true},
                               {2340, 1080, true}, {960, 720, false}, {720, 720, false}};
  Begin();
  ToastController::ShowToast("Your support ID has been copied");
  for (const std::string toast : {"ToastNotification", "AchievementToastDialog", "ToastGroup"}) {
    SCOPED_TRACE(toast);
    CloseDialogs();
    // The time of a dialog toast stands still while it waits for room, so this lasts out both rounds.
    const auto open = [&] {
      Open(toast);
      FindByType<ToastNotification>()->SetDisplayTime(5);
    };
    if (toast != "ToastGroup") open();
    // The line of the panel keeps out of the way only while it shows.
    const auto bounds = [&] {
      if (toast != "ToastGroup") return tools::TopDialog()->WorldBounds();
      ToastController::ShowToast("Your support ID has been copied");
      Step(3);
      return driver().Find("ToastGroup")->WorldBounds();
    };
    std::vector<Rect> alone;
    for (const Shape& shape : kShapes) {
      Resize(shape.width, shape.height);
      Step(3);
      alone.push_back(bounds());
    }
    Open("PurchaseDialog");
    Wait(0.5);
    if (toast != "ToastGroup") open();
    for (int i = 0; const Shape& shape : kShapes) {
      SCOPED_TRACE(fmt::format("{}x{}", shape.width, shape.height));
      Resize(shape.width, shape.height);
      Step(3);
      const Rect here = bounds();
      EXPECT_EQ(here.Size(), alone[i].Size());
      const Rect seen = here.Intersection(Rect::Around({}, ScreenSize()));
      EXPECT_NEAR(seen.width * seen.height, here.width * here.height, 1) << "off the screen";
      for (const char* piece :
           {"PurchaseDialog/Panel", "PurchaseDialog/Panel/Plate", "PurchaseDialog/Panel/Close"}) {
        const Rect dialog = driver().Find(piece)->WorldBounds();
        if (shape.roomBeside || std::string_view(piece).ends_with("Close")) {
          EXPECT_TRUE(here.Intersection(dialog).IsEmpty()) << piece;
        }
      }
      ++i;
    }
  }
}

// A toast comes at any moment, so it must hide nothing that the player reads or presses in what is open: a
// dialog, or the screen and its HUD, cards and all, while none is. Where a dialog leaves no room of its size,
// as the store does when its buttons fill a small window, the toast waits unseen; a table never holds it
// back.
TEST_F(LayoutTest, AToastHidesNothingOfWhatIsOpen) {
  using Shape = std::pair<int, int>;
  constexpr Shape kWide{1280, 720}, kSquarish{960, 720}, kSquare{720, 720}, kUpright{720, 1280};
  struct Case {
    std::string what;  // A dialog, a lobby tab, Home, or a table's hand count.
    std::vector<Shape> waits;
  };
  std::vector<Case> cases{{"FirstTimeBuyerDialog", {}},
                          {"PurchaseDialog", {kSquarish, kSquare}},
                          {"DailyBonusDialog", {kSquare}},
                          {"KenoTab", {}},
                          {"PokerTab", {}},
                          {"Home", {}}};
  for (const char* hands : {"1", "10", "100"}) cases.push_back({hands, {}});
  Begin();
  SetBalance(100'000'000);
  for (const auto& [what, waits] : cases) {
    SCOPED_TRACE(what);
    CloseDialogs();
    const bool table = std::isdigit(what[0]);
    const bool screen = table || what == "Home" || what.ends_with("Tab");
    if (table) {
      Tap("PokerTab");
      Tap(what);
      TapAndWait(AllVariants().front().templateName, 3);
      CloseDialogs();
      TapAndWait("DealButton", 3);
    } else if (what == "Home") {
      TapAndWait("HomeButton", 3);
      CloseDialogs();
    } else if (screen) {
      TapAndWait(what);
    } else {
      Open(what);
    }
    for (const Shape& shape : {kWide, kSquarish, kSquare, kUpright}) {
      SCOPED_TRACE(fmt::format("{}x{}", shape.first, shape.second));
      Resize(shape.first, shape.second);
      Step(3);
      ToastController::ShowToast("Your game is saved again");
      Wait(0.6);
      const Object& toast = *driver().Find("ToastGroup");
      const bool shows = toast.Get<CanvasGroup>()->alpha > 0;
      EXPECT_EQ(shows, std::ranges::find(waits, shape) == waits.end());
      const Object& open = screen ? *driver().Find("Game/Canvas") : *tools::TopDialog();
      std::vector<std::string> hidden;
      constexpr std::string_view kOver = " lies over ";
      for (const std::string& fault : testing::CoverFaults(open, toast)) {
        const std::string path = fault.substr(fault.find(kOver) + kOver.size());
        if (!path.starts_with("Game/Canvas/Overlay/ToastPanel/")) hidden.push_back(path);
      }
      if (shows) {
        EXPECT_EQ(hidden, std::vector<std::string>{});
      }
      Wait(3);
    }
    if (what == "Home") {
      TapAndWait("CardRoomButton", 3);
    } else if (table) {
      TapAndWait("DealButton", 3);
      WaitUntil([this] { return CanTap("MenuButton"); });
      TapAndWait("MenuButton");
    }
  }
}

// A toast that finds no room is not lost and does not run out unseen: it waits, and so do those asked for
// after it, until what leaves no room closes; then each shows in turn for its full time. One that is showing
// when such a dialog opens goes too, and comes back whole.
TEST_F(LayoutTest, AToastWithNoRoomWaitsUnseenAndKeepsItsOrder) {
  Begin();
  Resize(720, 720);
  Step(3);
  std::string events;
  const auto note = [&events](std::string event) { return [&events, event] { events += event; }; };
  const Object& toast = *driver().Find("ToastGroup");
  const auto shown = [&]() -> std::string {
    if (toast.Get<CanvasGroup>()->alpha <= 0) return "";
    return driver().Find("ToastGroup/ToastText")->Get<Label>()->text();
  };

  ToastController::ShowToast("one", note("["), note("]"));
  Wait(1);
  ASSERT_EQ(shown(), "one");
  Open("PurchaseDialog");
  Wait(0.6);
  ToastController::ShowToast("two", note("("), note(")"));
  ToastNotificationManager::Instance()->ShowToastNotification("Notice", "three", "");
  Wait(10);
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(events, "[");
  EXPECT_EQ(FindByType<ToastNotification>()->object().Get<CanvasGroup>()->alpha, 0);

  // Each shows whole, for the time it takes to fade in, stay and fade out, and then the next.
  Tap("Close");
  std::vector<std::pair<std::string, double>> seen;
  double noticeSeen = 0;
  for (double time = 0; time < 8; time += 0.05) {
    const Object* notice = driver().Find("ToastNotification");
    if (notice && notice->Get<CanvasGroup>()->alpha > 0) noticeSeen += 0.05;
    if (const std::string now = shown(); !now.empty()) {
      if (seen.empty() || seen.back().first != now) seen.emplace_back(now, 0);
      seen.back().second += 0.05;
    }
    Wait(0.05);
  }
  ASSERT_EQ(seen.size(), 2u);
  for (int i = 0; const char* text : {"one", "two"}) {
    EXPECT_EQ(seen[i].first, text);
    EXPECT_NEAR(seen[i++].second, 2.5, 0.1);
  }
  // The dialog form shows beside them for its own four seconds and its closing, and goes.
  EXPECT_FALSE(Has("ToastNotification"));
  EXPECT_NEAR(noticeSeen, 4, 0.5);
  EXPECT_EQ(events, "[]()");
}

// A notice must be read, not guessed at: both forms of toast show their text at one size in a window, beside
// any dialog as well as alone, in every shape the game is played in.
TEST_F(LayoutTest, BothFormsOfToastReadAtOneSizeBesideAnyDialog) {
  const auto shownSize = [this](const char* path) {
    const Object& object = *driver().Find(path);
    const Label& label = *object.Get<Label>();
    return label.SettingFor(object.Size()).fontSize * object.WorldScale().y;
  };
  Begin();
  for (const char* dialog : {"", "DailyBonusDialog", "PurchaseDialog", "ReceiveGiftsDialog"}) {
    SCOPED_TRACE(dialog);
    CloseDialogs();
    if (*dialog) Open(dialog);
    Open("ToastNotification");
    FindByType<ToastNotification>()->SetMessage("You have a notice");
    ToastController::ShowToast("Credited: Welcome gift $5.00");
    for (const auto& [width, height] : {std::pair{1280, 720}, {960, 720}, {720, 720}, {720, 1280}}) {
      SCOPED_TRACE(fmt::format("{}x{}", width, height));
      Resize(width, height);
      Step(3);
      const float line = shownSize("ToastGroup/ToastText");
      EXPECT_FLOAT_EQ(line, shownSize("ToastNotification/Card/Message"));
      EXPECT_GE(line, 25 * std::min(width, height) / 720.f - 0.01f);
    }
  }
}

// The notice that stops play is read first: over any dialog, in every shape, it is at least as large as
// that dialog, and its words are no smaller than the dialog's own.
TEST_F(LayoutTest, TheNotSavedNoticeIsNoSmallerThanTheDialogsItCovers) {
  const auto shownSize = [](const Object& object) {
    return object.Get<Label>()->SettingFor(object.Size()).fontSize * object.WorldScale().y;
  };
  Begin();
  for (const char* dialog : {"PurchaseDialog", "FirstTimeBuyerDialog"}) {
    SCOPED_TRACE(dialog);
    CloseDialogs();
    Open(dialog);
    FailSaves();
    Prefs().SetInt("layout_probe", Prefs().GetInt("layout_probe") + 1);
    Prefs().Flush();
    Step();
    ASSERT_TRUE(Has("SaveFailureNotice"));
    for (const auto& [width, height] : {std::pair{1280, 720}, {960, 720}, {720, 720}, {720, 1280}}) {
      SCOPED_TRACE(fmt::format("{}x{}", width, height));
      Resize(width, height);
      Step(3);
      const Object& panel = *driver().Find(std::string(dialog) + "/Panel");
      EXPECT_GE(driver().Find("SaveFailureNotice/Panel")->WorldScale().y, panel.WorldScale().y - 1e-4f);
      // Its body text: what reads as a sentence, rather than a title, an amount or a price.
      float body = 0;
      for (const Label* label : panel.GetAllInChildren<Label>()) {
        if (std::ranges::count(label->text(), ' ') >= 2) body = std::max(body, shownSize(label->object()));
      }
      ASSERT_GT(body, 0);
      EXPECT_GE(shownSize(*driver().Find("SaveProblem")), body);
    }
    MendSaves();
    Prefs().Flush();
    Step();
  }
}

// A wheel's values turn with it, so each must read the right way up wherever it is, at rest and turning:
// upside down, 9999 reads as 6666.
TEST_F(LayoutTest, NoWheelValueStandsUpsideDown) {
  Begin();
  CloseDialogs();
  TapAndWait("DailyBonus");
  const Handle<WheelBonusCore> wheel = FindByType<WheelBonusCore>();
  ASSERT_TRUE(wheel);
  const auto upsideDown = [&] {
    std::vector<std::string> faults;
    for (const Handle<Object>& wedge : wheel->WheelPiecesReference()) {
      const Object& value = wedge->GetInChildren<Label>()->object();
      const float degrees = value.WorldRotation();
      if (std::cos(degrees * std::numbers::pi_v<float> / 180) < -0.5f)
        faults.push_back(fmt::format("{} at {:.0f}", value.Get<Label>()->text(), degrees));
    }
    return faults;
  };
  EXPECT_EQ(upsideDown(), std::vector<std::string>{});
  Tap("Spin");
  int frames = 0;
  for (; frames < 60 * 10 && !CanTap("Collect"); ++frames) {
    Step(1);
    ASSERT_EQ(upsideDown(), std::vector<std::string>{}) << "frame " << frames;
  }
  EXPECT_GT(frames, 60);
  EXPECT_EQ(upsideDown(), std::vector<std::string>{});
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
