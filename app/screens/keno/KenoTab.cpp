#include "app/screens/keno/KenoTab.h"

#include "app/screens/keno/KenoBalls.h"
#include "app/screens/keno/KenoLayout.h"
#include "app/screens/keno/KenoModes.h"
#include "app/theme/Effects.h"
#include "games/keno/lobby/KenoButton.h"
#include "games/videopoker/controls/BetPerCredit.h"

namespace Dervanto {
namespace {

Placement TileCell(int index, int columns) {
  const Vec2 size{1.f / static_cast<float>(columns), static_cast<float>(columns) / 6};
  return Share(size.x * static_cast<float>(index % columns), size.y * static_cast<float>(index / columns),
               size.x, size.y, {16, 16});
}

void AddTileBalls(Object& tile, const KenoMode& mode, int index) {
  Object& group = AddObject(
      tile, "Balls", {At(-96, 0, 10, 10).From(kRight), At(-82, -90, 10, 10).From(kTopRight).Zoomed(0.86f)});
  AddBall(group, "White", Art{"ball_white"}, mode.tileBalls[1], At(48, 56, 56, 56));
  AddBall(group, "Red", Art{"ball_red"}, mode.tileBalls[2], At(-72, 58, 44, 44));
  theme::Picture(group, "Shadow", Box{.top = Color::Hex(0x000000, 0.28f), .radius = 62},
                 At(0, -20, 122, 122));
  AddBall(group, "Gold", Art{"ball_gold"}, mode.tileBalls[0], At(0, -12, 124, 124));
  theme::Sparkle(group, At(-38, 30), 1 + 0.7f * static_cast<float>(index));
}

// Gives the tag that names the high-roller room's least bet.
Object& AddTile(Object& tiles, KenoButton& launcher, const KenoMode& mode, int index) {
  Box face = theme::Face(mode.hue, 22);
  face.border = theme::kGold;
  face.borderWidth = 2.5f;
  face.gloss = 0.12f;
  Button& button = theme::PlainButton(tiles, mode.gameName, face, {TileCell(index, 3), TileCell(index, 2)});
  button.sound = "select";
  button.look.pressedScale = 0.98f;
  button.OnPress(launcher, [&launcher, &mode] { launcher.PlayKenoInChosenRoom(mode.gameName); });

  Object& tile = button.object();
  AddTileBalls(tile, mode, index);
  const auto line = [](float y, float width, float height) { return At(24, y, width, height).Pivot(kLeft); };
  const auto lines = [line](float landscapeY, float portraitY, float width, float height) {
    return Where{line(landscapeY, width, height).From(kLeft),
                 line(portraitY, width + 56, height).From(kBottomLeft)};
  };
  theme::Title(tile, "Game", "KENO", 24, lines(20, 122, 70, 30), Align::Left);
  theme::Title(tile, "Mode", mode.title, 44, lines(-22, 82, 206, 52), Align::Left).color = Color::White();
  theme::Text(tile, "Slogan", mode.slogan, 22, lines(-70, 36, 220, 30), Align::Left);

  Object& tag = theme::Well(tile, "HighRollerTag", FromCorner(16, 16, 138, 34));
  theme::Icon(tag, "crown", At(22, 0, 26, 26).From(kLeft));
  theme::Text(tag, "Minimum", FormatBet(KenoButton::kHighRollerBet) + " AND UP", 19, Fill(38, 2, 8, 2))
      .color = theme::kGold;
  tag.SetActive(false);
  return tag;
}

}  // namespace

void BuildKenoTab(Object& page, Object& toolbar) {
  auto& launcher = page.Add<KenoButton>();
  Object& wash = AddObject(page, "RoomColor", Fill(-8));
  wash.Add<CanvasGroup>().alpha = 0.5f;
  launcher.background = theme::Picture(wash, "Wash", Box{.radius = 28}, Fill());
  launcher.SetLowRollerBackgroundColor();

  auto& rooms = toolbar.Add<ToggleGroup>();
  theme::Caption(toolbar, "RoomCaption", "ROOM", 20, At(26, 0, 56, 30).From(kLeft));
  Toggle& regular = theme::Tab(toolbar, "RegularRoom", "REGULAR", rooms, At(-253, 0, 162, 48).From(kRight));
  Toggle& highRoller =
      theme::Tab(toolbar, "HighRollerRoom", "HIGH ROLLER", rooms, At(-81, 0, 162, 48).From(kRight));
  regular.SetOnWithoutNotify(true);
  launcher.highRollerRoom = highRoller;
  highRoller.onValueChanged.Listen(launcher, [&launcher](bool on) {
    on ? launcher.SetHighRollerBackgroundColor() : launcher.SetLowRollerBackgroundColor();
  });

  Object& tiles = AddObject(page, "Tiles", Fill(-6));
  int index = 0;
  for (const KenoMode& mode : KenoModes()) {
    highRoller.onValueChanged.Listen(AddTile(tiles, launcher, mode, index++), &Object::SetActive);
  }
}

}  // namespace Dervanto
