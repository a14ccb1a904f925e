/*
 * Builds the panels round a keno card: the tray for drawn balls, the list of hot and cold numbers,
 * the plate with the mode's rule, and the celebration. Each is placed on the table by the caller
 * and leaves its labels, images and sounds in a component. The rule plate also sets up the bonus
 * display for modes with free rounds, and the celebration follows the scene's events for wins and
 * bonuses.
 */
#include "app/screens/keno/KenoPanels.h"

#include "app/screens/keno/KenoBalls.h"
#include "app/widgets/Celebration.h"
#include "games/keno/controls/KenoButtons.h"
#include "games/keno/scene/KenoCelebration.h"

namespace Dervanto {
namespace {

// Fills whole rows with either five or two columns; another count could leave a row short or run
// out of the list.
constexpr int kHotColdCount = 10;

// Ten balls under a heading: two rows of five where there is the width, else five rows of two.
std::vector<Handle<Label>> AddNumberList(Object& panel, bool hot, bool wide) {
  const std::string name = hot ? "Hot" : "Cold";
  // The cold list takes the second half: the lower one when wide, the right one otherwise.
  const float side = hot ? 0 : 0.5f;
  Object& list = AddObject(panel, name, wide ? Share(0, side, 1, 0.5f) : Share(side, 0, 0.5f, 1));
  theme::Icon(list, hot ? "flame" : "snowflake", At(-38, -22, 30, 30).From(kTop));
  theme::Title(list, "Heading", hot ? "HOT" : "COLD", 24, At(20, -23, 76, 32).From(kTop), Align::Left).color =
      Color::Hex(hot ? 0xff9a4d : 0x8fdcff);

  const Sprite ball = hot ? Sprite(Art{"ball_red"}) : ColoredBall(Color::Hex(0x38b6ff));
  const int columns = wide ? 5 : 2;
  const Vec2 pitch = wide ? Vec2{70, 52} : Vec2{56, 54};
  std::vector<Handle<Label>> labels;
  for (int i = 0; i < kHotColdCount; ++i) {
    // Columns are counted from the middle and rows from the top. Number 7 in the wide form gets 7
    // % 5 - 2 = 0 and row 1, so it stands at x 0 and y -40 - 1.5 * 52 = -118.
    const Vec2 cell{static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2,
                    static_cast<float>(i / columns)};
    const Placement where = At(cell.x * pitch.x, -40 - (cell.y + 0.5f) * pitch.y, 50, 50).From(kTop);
    labels.push_back(AddBall(list, name + std::to_string(i), ball, "", where));
  }
  return labels;
}

// Adds a caption with a large figure under it in one half of the panel, and gives the figure's
// label.
Label& AddBonusFigure(Object& panel, std::string name, std::string caption, float left) {
  theme::Text(panel, "Caption", std::move(caption), 20, Share(left, 0.08f, 0.5f, 0.36f, {24, 0}));
  return theme::Title(panel, std::move(name), "0", 60, Share(left, 0.4f, 0.5f, 0.54f, {10, 0}));
}

KenoBonusSpinView& AddBonusPanel(Object& table, const Where& where) {
  Box face = theme::Face(theme::Hue::Pink, 12);
  face.border = theme::kGold;
  face.borderWidth = 2.5f;
  Object& panel = theme::Picture(table, "BonusPanel", face, where).object();
  auto& view = panel.Add<KenoBonusSpinView>();
  view.spinsLeftText = AddBonusFigure(panel, "SpinsLeft", "ROUNDS LEFT", 0);
  view.totalWonText = AddBonusFigure(panel, "TotalWon", "BONUS WON", 0.5f);
  return view;
}

}  // namespace

// Builds the tray with its balls made in advance and hidden, so a draw only has to show and move
// them.
KenoBallTray& AddBallTray(Object& table, const Where& where) {
  constexpr float kBall = 46;
  Object& panel = theme::Panel(table, "BallTray", where);
  // The rack keeps its shape, so the balls' places hold however the window turns.
  Object& window = AddObject(panel, "Window", Fill(0, 3, 0, 0));
  // Cuts off what lies outside the window, such as balls waiting above it.
  window.Add<Clip>();
  Object& inside = AddObject(window, "Balls", At(0, 0, kKenoTraySize.x - 10, kKenoTraySize.y - 3));
  inside.Add<FitToParent>().maxZoom = 2;

  auto& tray = panel.Add<KenoBallTray>();
  tray.bottomPaytable = inside;
  tray.KenoBallFloorOffset = 9;
  tray.useBallHitImage = true;
  tray.ballHitImage = Art{"ball_red"};
  // Set before the loop, which gives this image to the balls.
  tray.ballNormalImage = Art{"ball_white"};
  tray.dropSound = panel.Add<AudioSource>("ball_drop");
  tray.hitSound = panel.Add<AudioSource>("ball_hit");
  tray.missSound = panel.Add<AudioSource>("ball_miss");

  const Sprite socket =
      Box{.top = Color::Hex(0x05020f, 0.75f), .bottom = Color::Hex(0x05020f, 0.35f), .radius = kBall};
  for (int i = 0; i < kKenoBalls; ++i) {
    // Even places go left and odd ones right. The centres are 54 apart, so balls of 46 leave 8
    // between them.
    const float x = i % 2 == 0 ? -27 : 27;
    Object& ball =
        *AddBall(inside, fmt::format("Ball{}", i + 1), tray.ballNormalImage, "", At(x, 0, kBall, kBall))
             .object()
             .parent();
    tray.kenoBalls.push_back(ball.Get<Image>());
    // Waits 720 above its own resting place, so each ball has the same way to fall.
    ball.transform.anchoredPosition.y = tray.RestHeight(i) + 720;
    ball.SetActive(false);
    // Made after its ball but moved to the front of the order, which puts it behind the balls. It
    // is 4 smaller, so a ball at rest covers it.
    theme::Picture(inside, "Socket", socket, At(x, tray.RestHeight(i), kBall - 4, kBall - 4))
        .object()
        .SetAsFirstSibling();
  }
  return tray;
}

HotColdPopup& AddHotColdPanel(Object& table, const Where& where, bool wide) {
  const Box face{.top = Color::Hex(0x2d1a70),
                 .bottom = Color::Hex(0x150b38),
                 .radius = 16,
                 .border = theme::kGold,
                 .borderWidth = 2.5f,
                 .shadow = 4};
  Image& image = theme::Picture(table, "HotColdPanel", face, where);
  Object& panel = image.object();
  panel.SetActive(false);
  auto& popup = panel.Add<HotColdPopup>();
  // In the narrow form 52 is kept free at the foot for the close button, which is 44 high, centred
  // at 30, and so reaches up to 52.
  Object& lists = AddObject(AddObject(panel, "Room", Fill(4, 4, 4, wide ? 4 : 52)), "Lists",
                            wide ? At(0, 0, 432, 296) : At(0, 0, 244, 314));
  // The lists have a fixed size and are fitted as a whole, so the balls keep their places whatever
  // the panel's size.
  lists.Add<FitToParent>().maxZoom = 1.5f;
  popup.hotLabels = AddNumberList(lists, true, wide);
  popup.coldLabels = AddNumberList(lists, false, wide);
  // Keeps presses on the panel from reaching what lies under it.
  image.blocksInput = true;

  const Placement corner = wide ? At(-30, -30, 44, 44).From(kTopRight) : At(0, 30, 44, 44).From(kBottom);
  // Closing goes through the same handler as the HUD's HOT / COLD button, so both take one path.
  theme::IconButton(panel, "CloseHotCold", "close", corner, theme::Hue::Red)
      .OnPress(panel.Add<HotColdButton>(), &HotColdButton::OnMenuClick);
  return popup;
}

// Adds the plate with the mode's rule and, for bonus modes, turns the bonus rounds on in the
// scene.
void AddRulePlate(Object& table, KenoScene& keno, const KenoMode& mode, const Where& where) {
  using Extra = KenoMode::Extra;
  const char* rule = mode.extra == Extra::FourTimesLastBall ? "Hit with the last ball and the win pays 4X"
                     : mode.extra == Extra::BonusRounds     ? "Win with a last-ball hit for 10 free rounds"
                                                            : "Pick up to 10 numbers. 20 balls are drawn";
  Object& plate = theme::Picture(table, "Rule", theme::Face(mode.hue, 12), where).object();
  // The "10" serves two rules: ten free rounds in the bonus mode, and up to ten picks in the plain
  // ones.
  const char* emblem = mode.extra == Extra::FourTimesLastBall ? "4x" : "10";
  AddBall(plate, "Emblem", Art{"ball_gold"}, emblem,
          {At(31, 0, 48, 48).From(kLeft), At(0, 0, 48, 48).From({0.5f, 0.72f}).Zoomed(1.35f)});
  theme::Paragraph(plate, "RuleText", rule, 22, {Fill(58, 6, 6, 6), Share(0, 0.52f, 1, 0.42f, {40, 0})})
      .style.shadow = 1.5f;
  // In landscape the plate lies on the last two pay rows, which only the classic mode can need.
  if (mode.extra == Extra::None)
    table.Add<Orientation>([&plate](bool landscape) { plate.SetActive(!landscape); });

  // Set for every mode, so a mode without bonus rounds turns them off. Only with them is there a
  // bonusSpinStatus, which takes the same place as the rule plate.
  keno.kenoBonusSpinsEnabled = mode.extra == Extra::BonusRounds;
  if (keno.kenoBonusSpinsEnabled) keno.bonusSpinStatus = AddBonusPanel(table, where);
}

// Lays the celebration over the board and ties it to the scene, which only raises events and needs
// no handle to it.
void AddCelebration(Object& table, KenoScene& keno, Object& winBox, const Where& board) {
  Object& root = AddObject(table, "Celebration", board);
  auto& celebration = root.Add<KenoCelebration>();
  celebration.bonusSound = root.Add<AudioSource>("bonus");
  celebration.consolationSound = root.Add<AudioSource>("coin");

  celebration.coins = AddWinCelebration(root, AddWinRays(root, 560), At(0, -40), At(0, 0));
  // The win box lies outside the celebration's own object, so it is passed in to pulse along with
  // the coins.
  celebration.coins->pulse = {winBox};

  keno.roundWon.Listen(celebration, &KenoCelebration::OnRoundWon);
  keno.bonusStarted.Listen(celebration, &KenoCelebration::OnBonusStarted);
  keno.bonusEnded.Listen(celebration, &KenoCelebration::OnBonusEnded);
}

}  // namespace Dervanto
