/*
 * Fills the lobby's keno page with one tile for each mode and the toolbar with two room toggles. A
 * KenoButton on the page is the shared launcher: a tile's press passes it the mode's game name,
 * and it is given the high-roller toggle and the background that it tints. That toggle's change
 * event drives everything that depends on the room, namely the page's colour and the tag on each
 * tile.
 */
#include "app/screens/keno/KenoTab.h"

#include "app/screens/keno/KenoBalls.h"
#include "app/screens/keno/KenoLayout.h"
#include "app/screens/keno/KenoModes.h"
#include "app/theme/Effects.h"
#include "app/widgets/GameTile.h"
#include "games/keno/lobby/KenoButton.h"
#include "games/videopoker/controls/BetPerCredit.h"

namespace Dervanto {
namespace {

// Works in fractions of the page, with a height of columns / 6, so that six tiles fill it in
// either arrangement: three columns give cells of 1/3 by 1/2, two give 1/2 by 1/3. Index 4 lands
// at (1/3, 1/2) with three columns and at (0, 2/3) with two. A seventh tile would fall below the
// page.
Placement TileCell(int index, int columns) {
  const Vec2 size{1.f / static_cast<float>(columns), static_cast<float>(columns) / 6};
  return Share(size.x * static_cast<float>(index % columns), size.y * static_cast<float>(index / columns),
               size.x, size.y, {16, 16});
}

void AddTileBalls(Object& tile, const KenoMode& mode, int index) {
  // The balls grow into whatever room the text leaves them.
  Object& room = AddObject(tile, "BallRoom", {Fill(210, 14, 18, 14), Fill(112, 16, 16, 96)});
  Object& group = AddObject(room, "Balls", At(0, 0, 172, 168).From(kTopRight).Pivot(kTopRight));
  // The group hangs by its top right corner, so it grows to the left and downwards, at most from
  // 172 by 168 to about 232 by 227.
  group.Add<FitToParent>().maxZoom = 1.35f;
  AddBall(group, "White", Art{"ball_white"}, mode.tileBalls[1], At(57, 54, 56, 56));
  AddBall(group, "Red", Art{"ball_red"}, mode.tileBalls[2], At(-63, 56, 44, 44));
  // Comes after the two small balls and before the gold one, so that the shadow falls on them and
  // not on it.
  theme::Picture(group, "Shadow", Box{.top = Color::Hex(0x000000, 0.28f), .radius = 62},
                 At(9, -22, 122, 122));
  AddBall(group, "Gold", Art{"ball_gold"}, mode.tileBalls[0], At(9, -14, 124, 124));
  theme::Sparkle(group, At(-29, 28), 1 + 0.7f * static_cast<float>(index));
}

// Gives the tag that names the high-roller room's least bet.
Object& AddTile(Object& tiles, KenoButton& launcher, const KenoMode& mode, int index) {
  Button& button = AddGameTile(tiles, mode.gameName, mode.hue, {TileCell(index, 3), TileCell(index, 2)});
  button.sound = "select";
  // The handler keeps references to the launcher and the mode, so both must outlive the button.
  button.OnPress(launcher, [&launcher, &mode] { launcher.PlayKenoInChosenRoom(mode.gameName); });

  Object& tile = button.object();
  AddTileBalls(tile, mode, index);
  // Places a line by its left end, at a height above the tile's lower edge. The second arrangement
  // has wider tiles, so there each line gets 56 more: the mode's title has 206, then 262.
  const auto lines = [](float y, float width, float height) {
    const auto line = [=](float extra) {
      return At(24, y, width + extra, height).Pivot(kLeft).From(kBottomLeft);
    };
    return Where{line(0), line(56)};
  };
  theme::Title(tile, "Game", "KENO", 24, lines(122, 70, 30), Align::Left);
  theme::Title(tile, "Mode", mode.title, 44, lines(82, 206, 52), Align::Left).color = Color::White();
  theme::Text(tile, "Slogan", mode.slogan, 22, lines(36, 220, 30), Align::Left);

  Object& tag = theme::Well(tile, "HighRollerTag", At(85, -33, 138, 34).From(kTopLeft));
  theme::Icon(tag, "crown", At(22, 0, 26, 26).From(kLeft));
  theme::Text(tag, "Minimum", FormatBet(KenoButton::kHighRollerBet) + " AND UP", 19, Fill(38, 2, 8, 2))
      .color = theme::kGold;
  // Hidden to match the regular room, which is the one chosen at the start.
  tag.SetActive(false);
  return tag;
}

}  // namespace

void BuildKenoTab(Object& page, Object& toolbar) {
  auto& launcher = page.Add<KenoButton>();
  Object& wash = AddObject(page, "RoomColor", Fill(-8));
  wash.Add<CanvasGroup>().alpha = 0.5f;
  launcher.background = theme::Picture(wash, "Wash", Box{.radius = 28}, Fill());
  // Needs the background set just above.
  launcher.SetLowRollerBackgroundColor();

  auto& rooms = toolbar.Add<ToggleGroup>();
  theme::Caption(toolbar, "RoomCaption", "ROOM", 20, At(26, 0, 56, 30).From(kLeft));
  Toggle& regular = theme::Tab(toolbar, "RegularRoom", "REGULAR", rooms, At(-253, 0, 162, 48).From(kRight));
  Toggle& highRoller =
      theme::Tab(toolbar, "HighRollerRoom", "HIGH ROLLER", rooms, At(-81, 0, 162, 48).From(kRight));
  // Set without an event, as the colour and the hidden tags already stand for this room.
  regular.SetOnWithoutNotify(true);
  launcher.highRollerRoom = highRoller;
  // Listening to one toggle is enough, as it reports both on and off.
  highRoller.onValueChanged.Listen(launcher, [&launcher](bool on) {
    on ? launcher.SetHighRollerBackgroundColor() : launcher.SetLowRollerBackgroundColor();
  });

  Object& tiles = AddObject(page, "Tiles", Fill(-6));
  int index = 0;
  for (const KenoMode& mode : KenoModes()) {
    // The toggle's new value goes straight to the tag's SetActive, so the tags show only while the
    // high-roller room is on.
    highRoller.onValueChanged.Listen(AddTile(tiles, launcher, mode, index++), &Object::SetActive);
  }
}

}  // namespace Dervanto
