/*
 * Drives the dialog manager and the toast panel frame by frame and checks what is on the screen,
 * what dims it and what takes the input. A dialog is opened from a template, runs its opening
 * transition, and on closing leaves the active count at once but stays in the list of open dialogs
 * until its transition ends and its callback has run. The tests therefore wait for times chosen to
 * fall before, between and after these moments. Hit tests tell whether the screen is usable, apart
 * from how it looks.
 */
#include "framework/ui/DialogControls.h"
#include "framework/ui/Dialogs.h"
#include "framework/ui/Toasts.h"
#include "tests/framework/ui/UiTest.h"

namespace Dervanto {
namespace {

using DialogManagerTest = UiTest;

TEST_F(DialogManagerTest, StackedDialogsDimAndUndimTheirOwnLayers) {
  const Handle<PSDialog> lower = ui->OpenDialog(DialogWith("Lower"), "lobby");
  EXPECT_EQ(lower->placementName, "lobby");
  EXPECT_FLOAT_EQ(lower->object().transform.scale.x, 0.01f);
  Wait(1.1);
  EXPECT_FLOAT_EQ(lower->object().transform.scale.x, 1);
  EXPECT_FLOAT_EQ(dimming->color.a, 0.9f);
  // The lowest dialog relies on the shared dimming. One opened above it gets a layer of its own,
  // which also dims the dialog beneath.
  EXPECT_FALSE(lower->backgroundLayer);

  const Handle<PSDialog> upper = ui->OpenDialog(DialogWith("Upper"));
  EXPECT_EQ(upper->placementName, "Default");
  Wait(1.1);
  const Handle<Image> middle = upper->backgroundLayer->Get<Image>();
  EXPECT_FLOAT_EQ(middle->color.a, 0.9f);

  ui->CloseDialog(upper);
  // The active count falls with the request, while the dialog itself is still in the list 0.6
  // seconds later, with its layer already faded out.
  EXPECT_EQ(ui->ActiveDialogCount(), 1);
  Wait(0.6);
  EXPECT_FLOAT_EQ(middle->color.a, 0);
  EXPECT_EQ(ui->OpenDialogs().size(), 2u);
  Wait(0.5);
  // Both handles read as empty once their objects are destroyed, so code that keeps one has to
  // test it after a wait.
  EXPECT_FALSE(upper);
  EXPECT_FALSE(middle);
  EXPECT_FLOAT_EQ(dimming->color.a, 0.9f);

  ui->CloseAllDialogs();
  Wait(1.1);
  EXPECT_EQ(ui->ScreenSafeArea->ChildCount(), 1);
  Wait(0.5);
  // The shared dimming is switched off only after the dialogs have gone: it takes part of the
  // extra half second.
  EXPECT_FALSE(dimming->object().activeSelf());
}

TEST_F(DialogManagerTest, AClosingDialogTakesNoInputAndCallsBackOnce) {
  ui->OpenDialog(DialogWith("Lower"));
  const Handle<PSDialog> dialog = ui->OpenDialog(DialogWith<Button>("Upper"));
  int clicks = 0;
  int closes = 0;
  dialog->object().Get<Button>()->onClick.Listen([&] { ++clicks; });
  dialog->SetCloseDelegate([&] { ++closes; });
  Wait(0.5);
  Click();
  ASSERT_EQ(clicks, 1);

  ui->CloseDialog(dialog);
  // This click falls on a dialog that is already closing, so the count of clicks stays at 1.
  Click();
  Wait(0.2);
  // A repeated request must neither run the callback twice nor fall through to the dialog below,
  // which is why one active dialog is expected at the end.
  ui->CloseDialog(dialog);
  EXPECT_EQ(closes, 0);
  Wait(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(ui->ActiveDialogCount(), 1);
}

TEST_F(DialogManagerTest, ADialogOpenedAsAnotherClosesKeepsTheDimming) {
  // The follower opens from the close callback (a gift, then an offer), or at once after the request to
  // close (a reminder that hands over to the dialog it leads to).
  for (const bool fromCallback : {true, false}) {
    SCOPED_TRACE(fromCallback ? "from the close callback" : "beside the close");
    PSDialog& first = *ui->OpenDialog(DialogWith("First"));
    Wait(1.1);
    ASSERT_FLOAT_EQ(dimming->color.a, 0.9f);
    if (fromCallback) {
      first.SetCloseDelegate([&] { ui->OpenDialog(DialogWith("Second")); });
      first.Close();
    } else {
      first.Close();
      ui->OpenDialog(DialogWith("Second"));
    }
    // The lowest opacity of any frame is kept, and a dimming that is switched off counts as 0, so
    // even one frame of flicker between the two dialogs would show.
    float lightest = 1;
    for (int frame = 0; frame < 150; ++frame) {
      Step();
      lightest = std::min(lightest, dimming->object().activeSelf() ? dimming->color.a : 0.f);
    }
    EXPECT_EQ(ui->OpenDialogs().at(0)->object().name, "Second");
    EXPECT_FLOAT_EQ(lightest, 0.9f);
    // A point beside the dialog still hits the dimming, so what lies behind cannot be pressed.
    EXPECT_EQ(HitTest({300, 0}), &dimming->object());

    // With nothing after it the last one still lifts the dimming, and the screen is usable meanwhile.
    ui->CloseAllDialogs();
    Wait(1.1);
    // Here the dimming is still fading, but it has already stopped taking input.
    EXPECT_GT(dimming->color.a, 0);
    EXPECT_EQ(HitTest({300, 0}), nullptr);
    Wait(0.5);
    EXPECT_FALSE(dimming->object().activeSelf());
  }
}

TEST_F(DialogManagerTest, FailuresLeaveTheScreenUsable) {
  // An empty template and one without a PSDialog are both refused with a null handle and one log
  // line each.
  EXPECT_EQ(ui->OpenDialog({}), nullptr);
  EXPECT_EQ(ui->OpenDialog({"Plain", [](Object&) {}}), nullptr);
  EXPECT_EQ(log.Count("must carry PSDialog"), 2);
  // An exception thrown while the template is being set up is logged and turned into a null handle
  // as well.
  EXPECT_EQ(ui->OpenDialog(DialogWith("Broken", [](PSDialog&) { throw std::runtime_error("no art"); })),
            nullptr);
  EXPECT_TRUE(log.Saw("no art"));

  PSDialog& dialog = *ui->OpenDialog(DialogWith("Faulty"));
  dialog.SetCloseDelegate([] { throw std::runtime_error("bad callback"); });
  dialog.Close();
  Wait(1.1);
  EXPECT_TRUE(log.Saw("bad callback"));
  // The callback threw, and the closing still has to run to its end; otherwise the input would
  // stay blocked.
  EXPECT_EQ(HitTest({}), nullptr);
}

TEST_F(DialogManagerTest, SlidesFromAndToBeyondTheEdges) {
  // Positions are measured from the centre, with edges at 640 and 360. The hit zone adds half its
  // size, 100 or 50. Vertically the offset of 20 counts outwards, once on opening and twice on
  // closing, with a further 1440 or 720: the top starts at 1870 and ends at 1170. Horizontally the
  // offset of 10 is subtracted on both sides, giving 730 and -750.
  const struct {
    UIScreenAnchor anchor;
    Vec2 from;
    Vec2 to;
  } cases[] = {
      {UIScreenAnchor::Top, {0, 360 + 50 + 20 + 1440}, {0, 360 + 50 + 40 + 720}},
      {UIScreenAnchor::Bottom, {0, -360 - 50 - 20 - 1440}, {0, -360 - 50 - 40 - 720}},
      {UIScreenAnchor::Right, {640 + 100 - 10, 0}, {640 + 100 - 10, 0}},
      {UIScreenAnchor::Left, {-640 - 100 - 10, 0}, {-640 - 100 - 10, 0}},
  };
  for (const auto& test : cases) {
    PSDialog& dialog = *ui->OpenDialog(DialogWith("Sliding", [&](PSDialog& setUp) {
      setUp.hitZone = {200, 100};
      setUp.hitZoneOffset = {10, 20};
      setUp.OpenTransitionStyle = UITransitionStyle::Slide;
      setUp.OpenStartScreenAnchor = setUp.CloseEndScreenAnchor = test.anchor;
    }));
    EXPECT_EQ(dialog.object().LocalPosition(), test.from);
    // A sliding dialog has its full size from the start, unlike the default transition, which
    // begins at a scale of 0.01.
    EXPECT_EQ(dialog.object().transform.scale.x, 1);
    Wait(1.1);
    EXPECT_EQ(dialog.object().LocalPosition(), Vec2{});

    Vec2 end;
    // The position is taken in the callback because the dialog still exists there, at the end of
    // its slide; afterwards the reference may not be used.
    dialog.SetCloseDelegate([&] { end = dialog.object().LocalPosition(); });
    dialog.Close();
    Wait(1.1);
    EXPECT_EQ(end, test.to);
  }
}

TEST_F(DialogManagerTest, PreloadingReplacesTheCustomDialogs) {
  RegisterTemplate("A", [](Object& root) { root.Add<PSDialog>(), root.Add<AboutDialog>(); });
  RegisterTemplate("GenericDialog", [](Object& root) { root.Add<PSDialog>(), root.Add<GenericDialog>(); });
  ui->CustomDialogs = {DialogWith<TipsDialog>("Tips")};
  ui->PopupPreloadNames = {"A", "Missing"};
  ui->StartRoutine(ui->LoadPopupTemplates());
  Step(2);
  // Loading is still under way, so the old list of custom dialogs serves until the new one is
  // complete.
  EXPECT_NE(ui->OpenCustomDialog<TipsDialog>(), nullptr);
  Step();
  // A name without a template is reported, and the others are loaded all the same.
  EXPECT_TRUE(log.Saw("Could not load PSDialog Missing"));
  EXPECT_EQ(ui->OpenCustomDialog<TipsDialog>(), nullptr);
  EXPECT_EQ(ui->OpenCustomDialog<GenericDialog>("support")->PlacementName(), "support");

  ui->CloseCustomDialog<GenericDialog>();
  // The tips dialog stays open although its template has left the list, and closing by type
  // touches only dialogs of that type.
  EXPECT_FALSE(ui->OpenDialogs().at(0)->IsClosing());
  EXPECT_TRUE(ui->OpenDialogs().at(1)->IsClosing());
}

TEST_F(DialogManagerTest, AStrictTapAreaIgnoresTheTapThatEndsADrag) {
  PSDialog& dialog = *ui->OpenDialog(DialogWith<PSDismissDialogOnTap>("Area"));
  auto& area = *dialog.object().Get<PSDismissDialogOnTap>();
  area.Dialog = dialog;
  area.isStrict = true;
  Wait(1.1);
  Input::Get().PointerDown({640, 360});
  // The pointer moves 60 units before it is released, which makes this a drag although it both
  // starts and ends on the area.
  Input::Get().PointerMove({700, 360});
  Input::Get().PointerUp({700, 360});
  EXPECT_FALSE(dialog.IsClosing());
  Click();
  EXPECT_TRUE(dialog.IsClosing());
}

TEST_F(DialogManagerTest, AToastLeavesTheDialogBelowUsableAndGoesAfterFourSeconds) {
  Object& below = ui->OpenDialog(DialogWith<Button>("Below"))->object();
  ui->CustomDialogs = {
      DialogWith<ToastNotification>("Toast", [](PSDialog& toast) { toast.isModal = false; })};
  ui->object().Add<ToastNotificationManager>();
  ToastNotificationManager::Instance()->ShowToastNotification("Title", "Message", "");
  // The two waits, 3.9 and then 0.2 seconds, enclose the moment when the toast's four seconds are
  // over.
  Wait(3.9);
  EXPECT_EQ(ui->ActiveDialogCount(), 2);
  // The toast is not modal, so a press in the middle still reaches the button below.
  EXPECT_EQ(PressTargetAt({}), &below);
  Wait(0.2);
  EXPECT_EQ(ui->ActiveDialogCount(), 1);
}

TEST_F(DialogManagerTest, TheScreenIsLockedForAsLongAsAModalDialogLastsWhateverToastsDo) {
  const Template toast = DialogWith("Toast", [](PSDialog& dialog) { dialog.isModal = false; });
  // Both orders are tried, because the lock must follow the modal dialog and not whichever dialog
  // was opened first or last.
  for (const bool toastFirst : {false, true}) {
    if (toastFirst) ui->OpenDialog(toast);
    PSDialog& modal = *ui->OpenDialog(DialogWith("Modal"));
    if (!toastFirst) ui->OpenDialog(toast);
    Wait(1.1);
    modal.Close();
    Wait(1.6);
    // The toast is what remains, and it must keep neither the lock nor the dimming.
    EXPECT_EQ(ui->ActiveDialogCount(), 1);
    EXPECT_EQ(HitTest({}), nullptr);
    EXPECT_EQ(dimming->color.a, 0);
    ui->CloseAllDialogs();
    Wait(1.1);
  }

  // The toast is gone first, while the modal dialog's callback has yet to run.
  PSDialog& modal = *ui->OpenDialog(DialogWith("Modal"));
  // The toast has had 1.2 seconds to close when the hit test runs, and the modal dialog only 0.7.
  // The end of the toast must not release a lock that the modal dialog still needs.
  ui->OpenDialog(toast)->Close();
  Wait(0.5);
  modal.Close();
  Wait(0.7);
  EXPECT_EQ(HitTest({}), &dimming->object());
}

class ToastPanelTest : public UiTest {
 protected:
  ToastPanelTest() {
    Object& root = AddObject(Root(), "Panel");
    root.Add<CanvasGroup>();
    panel = root.Add<ToastController>();
    panel->toastGroup = AddObject(root, "Toast").Add<CanvasGroup>();
    panel->messageGroup = AddObject(root, "Message").Add<CanvasGroup>();
    panel->messageConfirmButton = AddObject(panel->messageGroup->object(), "Confirm").Add<Button>();
    // One frame lets the new panel start before a test reaches it through the static functions.
    Step();
  }

  std::function<void()> Note(std::string event) {
    // The text is captured by value, since the callback runs long after Note has returned.
    return [this, event] { events += event; };
  }

  Handle<ToastController> panel;
  std::string events;
};

TEST_F(ToastPanelTest, ANewToastEndsTheOneBeforeAndHasItsFullTime) {
  // The second toast comes once soon after the first and once well into its time, and the outcome
  // must be the same.
  for (const double gap : {0.2, 1.0}) {
    events.clear();
    ToastController::ShowToast("one", Note("["), Note("]"));
    Wait(gap);
    ToastController::ShowToast("two", Note("("), Note(")"));
    Wait(1.9);
    // The first toast's end is reported before the second one's start, so the callbacks pair up
    // without overlapping.
    EXPECT_EQ(events, "[](");
    // With the gap of 1.0, this is 2.9 seconds after the first toast appeared, past the time by
    // which a toast is gone. It is still fully visible only because its time runs from its own
    // start.
    EXPECT_EQ(panel->toastGroup->alpha, 1);
    Wait(0.7);
    EXPECT_EQ(events, "[]()");
    EXPECT_EQ(panel->toastGroup->alpha, 0);
  }
}

TEST_F(ToastPanelTest, ConfirmingCallsBackAtOnceAndMayShowTheNextMessage) {
  ToastController::ShowMessage("Heading", "Body", [&] {
    events += "first";
    // The next message is shown from inside the first one's callback, so the closing of the first
    // must not take the new one down with it.
    ToastController::ShowMessage("Heading", "Body", Note(" second"));
  });
  Wait(0.6);
  Click();
  EXPECT_EQ(events, "first");
  Wait(0.6);
  Click();
  // The message is already confirmed, so a second click at once adds nothing.
  Click();
  EXPECT_EQ(events, "first second");
  Wait(0.6);
  EXPECT_EQ(HitTest({}), nullptr);
}

}  // namespace
}  // namespace Dervanto
