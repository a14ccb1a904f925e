/*
 * Runs small interface effects and layout helpers on the bare engine of UiTest and reads back
 * transforms, counters and scaler settings after a set amount of game time. The expected values
 * belong to exact moments on each effect's timeline, so changing a Wait moves the checks after it
 * to another point of the motion. Effect tests look for a return to the starting pose, and layout
 * tests resize the window and step before they look.
 */
#include "framework/ui/AnimationHandler.h"
#include "framework/ui/Effects.h"
#include "framework/ui/ObjectPooler.h"
#include "framework/ui/PSUIFollowTarget.h"
#include "framework/ui/ScreenSafeArea.h"
#include "platform/engine/Animator.h"
#include "tests/framework/ui/UiTest.h"

namespace Dervanto {
namespace {

using EffectsTest = UiTest;
using LayoutAdaptationTest = UiTest;

TEST_F(EffectsTest, AnAttentionLoopPlaysItsClipOnceEachTurn) {
  Object& button = Root().AddChild("Button");
  auto& handler = button.Add<AnimationHandler>();
  int plays = 0;
  handler.onAnimationBegan = [&] { ++plays; };
  // The clip reports its own start through the handler, so the counter counts starts of the clip
  // rather than calls to BeginLoop.
  button.Add<Animator>().AddClip(
      "Shake",
      [&](Sequence clip) { clip.AppendCallback([&] { handler.OnAnimationBegan(); }).AppendInterval(1); },
      "doPlay");

  handler.BeginLoop();
  Wait(2);
  // This second call comes while the loop is already running. Over the eight seconds in all, the
  // clip may still start just three times.
  handler.BeginLoop();
  Wait(6);
  EXPECT_EQ(plays, 3);
  handler.CeaseLoop();
  EXPECT_FALSE(handler.IsPlaying());
  // Eleven seconds is longer than the eight that gave three plays, so a loop that outlived
  // CeaseLoop would show here.
  Wait(11);
  EXPECT_EQ(plays, 3);
}

TEST_F(EffectsTest, EffectsReturnToWhereTheyStarted) {
  Object& object = AddObject(Root(), "Effects", At(-80, 30));
  object.SetScale(2);
  Image& image = object.Add<Image>();
  // One image serves both effects: the sheen moves the object while the button effect scales it,
  // so each has to restore its own part of the same transform.
  object.Add<CTAButton>().button = image;
  auto& sheen = object.Add<ButtonSheen>();
  sheen.sheen = image;
  sheen.frequency = 10;
  Wait(1.75);
  EXPECT_GT(object.LocalPosition().x, 60);
  Wait(3.67);
  // At 5.42 seconds the scale is near 0.98, not 2 * 0.98 = 1.96: the pulse sets the scale itself
  // and doesn't multiply the starting one. The start value of 2 therefore has to be remembered to
  // be restored.
  EXPECT_NEAR(object.transform.scale.x, 0.98f, 0.05f);
  Wait(1);
  EXPECT_FLOAT_EQ(object.transform.scale.x, 2);
  EXPECT_EQ(object.LocalPosition(), (Vec2{-80, 30}));

  auto& bounce = object.Add<BouncyGraphic>();
  Wait(0.5);
  // Half a second in, the bounce is 50 above its start: 30 + 50 = 80.
  EXPECT_NEAR(object.LocalPosition().y, 80, 1);
  bounce.SetEnabled(false);
  Step();
  EXPECT_EQ(object.LocalPosition().y, 30);
}

TEST_F(EffectsTest, ABounceFollowsItsObjectWhenTheWindowTurns) {
  Object& object = AddObject(Root(), "Gift", {At(0, 100), At(0, -300)});
  auto& bounce = object.Add<BouncyGraphic>();
  Wait(0.2);
  game->Resize({720, 1280});
  Wait(0.3);
  // The bounce has to be measured from the object's new place. The second position puts it at
  // -300, and the same 50 units of lift at 0.5 seconds give -250; a base kept from before the turn
  // would give 150.
  EXPECT_NEAR(object.LocalPosition().y, -250, 1);
  bounce.SetEnabled(false);
  EXPECT_EQ(object.LocalPosition().y, -300);
}

TEST_F(EffectsTest, ASparkleKeepsOneScheduleAndItsPoseAcrossVisits) {
  Object& star = Root().AddChild("Star");
  star.Add<SparkleAnimation>().image = star.Add<Image>();
  Wait(4);
  EXPECT_NEAR(star.transform.scale.x, 1, 0.05f);
  // The star is hidden at full size. After its return the scale must be exactly 0 at 2.9 seconds,
  // which a schedule left running from the first visit could upset.
  star.SetActive(false);
  star.SetActive(true);
  Wait(2.9);
  EXPECT_EQ(star.transform.scale.x, 0);
  Wait(2.5);
  EXPECT_EQ(star.transform.rotation, 0);
}

TEST_F(EffectsTest, APoolHandsOutInactiveCopiesAndGrowsOnlyWhenAllowed) {
  auto& pool = Root().AddChild("Pool").Add<ObjectPooler>();
  pool.objectToPool = {"Copy", [](Object&) {}};
  pool.amountToPool = 1;
  pool.shouldExpand = false;
  Step();
  Object* first = pool.GetPooledObject();
  first->SetActive(true);
  EXPECT_EQ(pool.GetPooledObject(), nullptr);
  pool.shouldExpand = true;
  EXPECT_NE(pool.GetPooledObject(), first);
  // Being inactive is what makes a copy available, so switching it off is enough to have it handed
  // out again.
  first->SetActive(false);
  EXPECT_EQ(pool.GetPooledObject(), first);
}

TEST_F(LayoutAdaptationTest, TheScalerFollowsTheScreensShape) {
  constexpr float kTablet = 0.25f;
  auto& area = ui->ScreenSafeArea->Add<ScreenSafeArea>();
  area.scaler = Root().AddChild("Canvas").Add<CanvasScaler>();
  area.tabletSetting = kTablet;
  // The match follows width over height, compared with 720:1280 upright and 1280:720 lying.
  // 1080/2340 = 0.46 is below 0.56 and 2048/1536 = 1.33 is below 1.78, so those rows get the
  // tablet setting; the others reach the ratio and get 1. The wide flag goes by long side over
  // short side: 1.78 counts as wide, 1.51 doesn't.
  const struct {
    Vec2 screen;
    float match;
    float referenceHeight;
    bool wide;
  } cases[] = {{{1080, 2340}, kTablet, 1280, true},
               {{1080, 1920}, 1, 1280, true},
               {{1000, 1510}, 1, 1280, false},
               {{2340, 1080}, 1, 720, true},
               {{2048, 1536}, kTablet, 720, false}};
  for (const auto& [screen, match, referenceHeight, wide] : cases) {
    game->Resize(screen);
    Step();
    EXPECT_EQ(area.scaler->matchWidthOrHeight, match) << screen.x;
    EXPECT_EQ(area.scaler->referenceResolution.y, referenceHeight) << screen.x;
    EXPECT_EQ(ScreenSafeArea::IsWidescreen(), wide) << screen.x;
  }
  // The window still has the last row's size, whose reference height was 720. The simulated device
  // alone raises it to 760.
  ScreenSafeArea::Sim() = ScreenSafeArea::SimDevice::iPhoneX;
  Step();
  EXPECT_EQ(area.scaler->referenceResolution.y, 760);
}

TEST_F(LayoutAdaptationTest, ATabletAdjustmentIsMadeOnceAndOnlyOnATablet) {
  const auto adjusted = [&] {
    auto& adjust = AddObject(Root(), "Element").Add<TabletLayoutAdjust>();
    adjust.topPadding = 30;
    adjust.xAdjust = 20;
    // Several steps show that the shift isn't repeated: applied at each of the three, it would end
    // at (60, -90) on a tablet.
    Step(3);
    return adjust.object().OffsetMax();
  };
  EXPECT_EQ(adjusted(), Vec2{});
  game->Resize({1536, 2048});
  EXPECT_EQ(adjusted(), (Vec2{20, -30}));
}

TEST_F(LayoutAdaptationTest, AFollowerTracksItsTargetAndGoesWithIt) {
  Object& target = AddObject(Root(), "Target", At(100, 50));
  auto& box = target.Add<BoxCollider>();
  box.size = {20, 10};
  box.center = {0, 5};
  // Held by handle because the follower is destroyed during the test, and the last check asks
  // whether it is gone.
  const Handle<Object> follower = Root().AddChild("Follower");
  const Object& icon = follower->AddChild("Icon");
  auto& follow = follower->Add<PSUIFollowTarget>();
  follow.Offset = {0, 1};
  follow.SetTarget(target);
  Step();
  // The height is 50 for the target, 5 for the box's centre and one box height of 10, so an Offset
  // of 1 counts in box sizes, not in units.
  EXPECT_EQ(follower->WorldPosition(), (Vec2{100, 65}));

  for (const float x : {900.f, 0.f}) {
    target.SetLocalPosition({x, 0});
    Step();
    // activeSelf ignores the parents, so this shows that the icon itself is switched off and on
    // again.
    EXPECT_EQ(icon.activeSelf(), x == 0);
  }
  target.Destroy();
  Step(2);
  EXPECT_FALSE(follower);
}

}  // namespace
}  // namespace Dervanto
