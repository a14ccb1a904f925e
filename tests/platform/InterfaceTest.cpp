/*
 * Drives the interface with pointer, wheel and key input, and checks what gets clicked, scrolled,
 * drawn and typed. The fixture builds small trees under the root, and its buttons all add to one
 * click count, which a test reads as a running total. Input is given in pixels with y going down,
 * while objects are placed in world units with y going up, so most targets pass through a
 * conversion first.
 */
#include "platform/ui/DrawList.h"
#include "platform/ui/Input.h"
#include "platform/ui/Typesetting.h"
#include "platform/ui/Ui.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct InterfaceTest : testing::EngineTest {
  static Vec2 PixelOf(const Object& object) { return WorldToPixel(object.WorldPosition()); }
  void Tap(Vec2 pixel) {
    input.PointerDown(pixel);
    input.PointerUp(pixel);
  }
  Button& CountingButton(Object& parent, const Where& where) {
    return AddObject(parent, "Button", where).Add<Button>().OnPress(parent, [this] { ++clicks; });
  }
  // In the middle of the screen: two of its buttons show at a time.
  ScrollView& ListOfButtons(int count) {
    Object& view = AddObject(Root(), "List", At(0, 0, 200, 200));
    view.Add<Clip>();
    auto& list = view.Add<ScrollView>();
    list.content = AddObject(view, "Content", TopStrip(0));
    auto& grid = list.content->Add<GridLayout>();
    grid.cellSize = {200, 100};
    grid.fitHeight = true;
    for (int i = 0; i < count; ++i) CountingButton(*list.content, At(0, 0)).object().Add<Image>();
    Step(2);
    return list;
  }

  Input& input = Input::Get();
  int clicks = 0;
};

TEST_F(InterfaceTest, AStageFitsAnyWindowAndRearrangesWhenItTurns) {
  Object& stage = AddObject(Root(), "Stage");
  stage.Add<Stage>();
  const Object& corner =
      AddObject(stage, "Corner", {At(50, -50).From(kTopLeft), At(-50, 50).From(kBottomRight)});
  // In a 2340x1080 window 50 units become 75 pixels, a scale of 1.5. In portrait the corner takes
  // its second place: 1080 - 75 = 1005 and 2340 - 75 = 2265. The square window uses that place
  // too, at half scale: 640 - 25 = 615.
  const std::pair<Vec2, Vec2> cases[] = {{{1280, 720}, {50, 50}},
                                         {{2340, 1080}, {75, 75}},
                                         {{1080, 2340}, {1005, 2265}},
                                         {{640, 640}, {615, 615}},
                                         {{0, 0}, {1, 1}}};
  for (const auto& [window, pixel] : cases) {
    game->Resize(window);
    Step();
    EXPECT_LT((PixelOf(corner) - pixel).Length(), 0.1f) << window.x << "x" << window.y;
  }
}

TEST_F(InterfaceTest, OnlyAWholePressOnAnOpenButtonClicks) {
  Object& panel = AddObject(Root(), "Panel");
  auto& group = panel.Add<CanvasGroup>();
  const Vec2 pixel = PixelOf(CountingButton(panel, At(100, 100, 80, 40)).object());
  Tap(pixel);
  EXPECT_EQ(clicks, 1);

  // Four attempts follow that must leave the count at 1: a release away from the button, a
  // cancelled press, a tap in a group that isn't interactable, and a tap on a covered button.
  input.PointerDown(pixel);
  input.PointerUp({0, 0});
  input.PointerDown(pixel);
  input.Cancel();
  input.PointerUp(pixel);
  group.interactable = false;
  Tap(pixel);
  group.interactable = true;
  Object& cover = AddObject(Root(), "Cover");
  cover.Add<Image>(Sprite(), Color::Clear()).blocksInput = true;
  Tap(pixel);
  EXPECT_EQ(clicks, 1);

  // The cover stays in front and its image still blocks input, but a group that lets raycasts
  // through overrules it.
  cover.Add<CanvasGroup>().blocksRaycasts = false;
  Tap(pixel);
  EXPECT_EQ(clicks, 2);
}

TEST_F(InterfaceTest, AListScrollsByDragAndWheelAndClipsWhatItHides) {
  ScrollView& list = ListOfButtons(5);
  const Object& third = list.content->Child(2);
  // The third button's middle lies 50 units below the view's lower edge, so the clip must keep
  // this tap from it. The count of 0 further down covers both this tap and the drag.
  Tap(PixelOf(third));
  DrawList shown;
  BuildDrawList(shown);
  EXPECT_EQ(shown.items.size(), 3u);  // The third is within a shadow's reach of the view.

  // Dragging up by 120 pixels moves the third button from -150 to -30.
  input.PointerDown({640, 420});
  input.PointerMove({640, 300});
  input.PointerUp({640, 300});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(third.WorldPosition().y, -30);

  input.Wheel({640, 360}, {0, -50});
  // The wheel takes the list to its end and no further: five rows are 500 high in a view of 200,
  // so the last one stops with its middle 50 above the lower edge.
  EXPECT_EQ(list.content->Child(4).WorldPosition().y, -50);
  list.Reveal(third);
  Tap(PixelOf(third));
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, APressStopsACoastingListAndTheHighlightFollowsTheWheel) {
  const Object& content = *ListOfButtons(50).content;
  input.PointerDown({640, 420});
  input.PointerMove({640, 320});
  Step();
  input.PointerUp({640, 320});
  Step();
  // The wait gives a list that still coasts time to slide the pressed button away. The click shows
  // that the press held the list still.
  input.PointerDown({640, 360});
  Wait(0.3);
  input.PointerUp({640, 360});
  EXPECT_EQ(clicks, 1);

  // The empty position is the world's origin, which is also where the pointer rests, at pixel
  // {640, 360}.
  const Object* before = PressTargetAt({});
  input.Wheel({640, 360}, {0, -5});
  ASSERT_TRUE(PressTargetAt({})->IsWithin(content));
  EXPECT_EQ(before->Get<Button>()->state(), Button::State::Normal);
  EXPECT_EQ(PressTargetAt({})->Get<Button>()->state(), Button::State::Hovered);
}

TEST_F(InterfaceTest, TogglesOfAGroupExcludeEachOtherAndSlidersSnap) {
  auto& group = Root().Add<ToggleGroup>();
  auto& left = AddObject(Root(), "Left", At(-100, 0, 50, 50)).Add<Toggle>();
  auto& right = AddObject(Root(), "Right", At(100, 0, 50, 50)).Add<Toggle>();
  left.SetOn(true);
  left.SetGroup(group);
  right.SetGroup(group);
  // The second tap hits a toggle that is already on, and the group must not let it go off.
  Tap(PixelOf(right.object()));
  Tap(PixelOf(right.object()));
  EXPECT_TRUE(right.isOn() && !left.isOn());

  auto& slider = AddObject(Root(), "Slider", At(0, 200, 300, 50)).Add<Slider>();
  slider.maxValue = 3;
  slider.wholeNumbers = true;
  // The slider spans -150 to 150, so 40 is at 190 / 300 of its range: 1.9 of 3, which snaps to 2.
  input.PointerDown(WorldToPixel({40, 200}));
  EXPECT_EQ(slider.value(), 2);
  // The press still holds the slider when the pointer is far outside it, and the value stops at
  // the minimum.
  input.PointerMove({0, 0});
  EXPECT_EQ(slider.value(), 0);
}

TEST_F(InterfaceTest, AMaskedFieldEditsByCharacterAndNeverShowsItsText) {
  Object& object = AddObject(Root(), "Password", At(0, 0, 200, 50));
  auto& field = object.Add<TextField>();
  field.label = object.Add<Label>();
  field.masked = true;
  std::string entered;
  field.onEndEdit.Listen([&](const std::string& text) { entered = text; });
  EXPECT_FALSE(input.Type("lost"));
  Tap(PixelOf(object));
  // The line break is dropped, and the backspace removes the whole euro sign, though it takes
  // three bytes. The tap elsewhere then ends the edit.
  input.Type("a\né€");
  input.Press(Key::Backspace);
  Tap({0, 0});
  EXPECT_EQ(entered, "aé");
  EXPECT_EQ(field.label->text(), "••");
}

// Without font metrics every character is half an em wide.
TEST_F(InterfaceTest, TextShrinksAndWrapsToFitAndSurvivesAnything) {
  // Ten characters of half an em are 200 wide at size 40, so a width of 100 halves the size.
  EXPECT_EQ(Typeset("0123456789", {.size = 40}, {100, 50}).fontSize, 20);

  // At size 20 "one two" is 70 wide and fits in 80, while all three words would need 130.
  const Label::Setting wrapped = Typeset("one two three", {.size = 20, .wrap = true}, {80, 50});
  ASSERT_EQ(wrapped.lines.size(), 2u);
  EXPECT_EQ(std::get<TextLine>(wrapped.lines[0].sprite.data().content).text, "one two");

  // A million characters without a space offer no place to wrap, and \xff isn't valid UTF-8
  // either. No line may stick out of the box in any of the four cases.
  for (const bool wrap : {false, true}) {
    for (const char filler : {'x', '\xff'}) {
      const Label::Setting flood = Typeset(std::string(1'000'000, filler), {.wrap = wrap}, {200, 60});
      EXPECT_FALSE(flood.fits);
      for (const Label::Line& line : flood.lines) EXPECT_LE(line.size.x, 200);
    }
  }
}

}  // namespace
}  // namespace engine
