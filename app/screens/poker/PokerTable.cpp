/*
 * Builds a complete video poker screen for a given number of hands and gives the scene component
 * the parts it works with. AddPokerTable makes the screen and its HUD, sets up the
 * VideoPokerScene, then fills the felt and the bar of buttons by the TableLayout for that number
 * of hands. The helpers pass parts to one another through the component's fields, so they have to
 * run in order. The celebration and the toast's band come last on the felt, because they use
 * labels, views and named children that the earlier helpers made.
 */
#include "app/screens/poker/PokerTable.h"

#include "app/screens/Hud.h"
#include "app/screens/Stretch.h"
#include "app/screens/poker/AdvisorPanel.h"
#include "app/screens/poker/CardWidgets.h"
#include "app/screens/poker/Paytables.h"
#include "app/theme/Dialog.h"
#include "app/widgets/Celebration.h"
#include "app/widgets/GameControls.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/ui/StaysClear.h"
#include "games/videopoker/views/MultihandPaytableView.h"

namespace Dervanto {
namespace {

void AddReadouts(Object& felt, Object& hud, const TableLayout& layout, VideoPokerScene& table) {
  // The pay table view holds this label, not the table, so AddFelt has to set table.paytableView
  // before it calls AddReadouts.
  table.paytableView->betMultiplierLabel =
      theme::Title(felt, "BetMultiplierLabel", "BET 1", 30, layout.bet, Align::Left);
  table.creditsDisplay = AddCreditsDisplay(felt, hud, layout.credits);
  table.currentWinLabel = theme::Title(felt, "CurrentWinLabel", "", 44, layout.win);
  table.currentWinLabel->color = Color::White();
}

void AddBanners(Object& felt, const TableLayout& layout, VideoPokerScene& table) {
  Object& banner = AddObject(felt, "WinBanner", layout.winTitle);
  table.winBackground =
      theme::Picture(banner, "WinBackground", Box{.bottom = Color::Hex(0xd0d0d0), .radius = 30}, Fill());
  const Box rim{.top = Color::Clear(), .radius = 30, .border = Color::White(), .borderWidth = 2};
  // The rim is a child of the background and so goes wherever the background goes. The title below
  // is a child of the banner instead.
  theme::Picture(table.winBackground->object(), "Rim", rim, Fill());
  table.winTitleLabel = theme::Title(banner, "WinTitleLabel", "", 28, Fill(18, 1, 18, 1));
  table.winTitleLabel->style.shadow = 0;

  // The banner has a place of its own beside the hand, since it flashes on while the cards and the result are
  // still to be read.
  const Box plate{.top = Color::Hex(0x2a1a6e),
                  .bottom = theme::kNight,
                  .radius = 10,
                  .border = theme::kGold,
                  .borderWidth = 2,
                  .shadow = 3};
  // The holder alone carries the layout's placement, and the plate fills it. The table is given
  // the plate, so the holder keeps its place whatever the scene does with table.flashingInfo.
  Object& info =
      theme::Picture(AddObject(felt, "InfoHolder", layout.flashingInfo), "FlashingInfo", plate, Fill())
          .object();
  theme::Title(info, "FlashingText", "", 28, Fill(12, 4, 12, 4));
  table.flashingInfo = info;
}

// The rays lie behind the cards, and the coins fly over everything on the felt.
void AddCelebration(Object& felt, Image& rays, const TableLayout& layout, VideoPokerScene& table) {
  // A single hand has its pay table above it; with more, the space above the table hand belongs to
  // the extra hands.
  const Where& aboveTheHand = table.HandsPlayed() == 1 ? layout.paytable : layout.extraHands;
  table.celebration = AddWinCelebration(felt, rays, layout.winTitle, aboveTheHand);
  // AddBanners and AddReadouts must have run by now. The title's parent is the whole WinBanner, so
  // the background and the rim belong to the pulse along with the text.
  table.celebration->pulse = {table.winTitleLabel->object().parent(), table.currentWinLabel->object()};
}

// The felt is packed close, so a band opens for a toast where the pay table meets what lies beside it: under
// the grid of one hand; above the extra hands when the window is upright and the paytables lie over them; and
// below a crowd of hands, which fills the felt above the paytables in a landscape window. The bands stay
// clear of the cards and of every read-out.
void LeaveRoomForToast(Object& felt, VideoPokerScene& table) {
  using Edge = LeavesRoomForToast::Edge;
  const int hands = table.HandsPlayed();
  const TableLayout& layout = TableLayout::For(hands);
  // Finds children by name, so "TableHand", "Advice" and "StyleButton" must already be on the felt
  // and keep those names. The style button found here is the portrait one, as the landscape one is
  // on the HUD's bar.
  const auto named = [&felt](std::string_view name) { return Handle<Object>(felt.FindChild(name)); };
  // One hand hangs the band on the pay table itself. More hands hang it on the hands object, and
  // only when the pay table is a MultihandPaytableView and handsObject is set; otherwise no band
  // is made.
  if (hands == 1) {
    table.paytableView->object().Add<LeavesRoomForToast>(
        layout.paytable, LeavesRoomForToast::Edges{.landscape = Edge::kBottom, .portrait = Edge::kBottom},
        std::vector{named("TableHand"), named("Advice"), named("StyleButton")});
  } else if (auto* view = dynamic_cast<MultihandPaytableView*>(table.paytableView.Get());
             view && table.handsObject) {
    // Compares addresses, not contents: For(2) gives the plan for a few hands, so 10 hands yield
    // false and 11 or more yield true.
    const bool crowd = &layout != &TableLayout::For(2);
    // A few hands get no band in landscape, where their paytables stand in columns at either side
    // of the extra hands.
    table.handsObject->Add<LeavesRoomForToast>(
        layout.extraHands,
        LeavesRoomForToast::Edges{.landscape = crowd ? Edge::kBottom : Edge::kNone, .portrait = Edge::kTop},
        std::vector{view->leftPaytable, view->rightPaytable, named("TableHand"), named("Advice")});
  }
}

void AddFelt(Object& canvas, const HudParts& hud, const TableLayout& layout, VideoPokerScene& table) {
  // The first placement is for landscape and the second for portrait. With one hand the felt stops
  // 104 above the bottom in landscape and 212 in portrait, just where the bar of buttons begins.
  Object& felt = AddObject(canvas, "Felt",
                           {Fill(0, theme::kTopBarHeight, 0, layout.barHeight.x),
                            Fill(0, theme::kTopBarHeight, 0, layout.barHeight.y)});
  // The holder has the same placement as the table hand, so the rays stay centred on the cards in
  // both orientations.
  Image& rays = AddWinRays(AddObject(felt, "RaysHolder", layout.tableHand), 1100);

  table.paytableView = AddPaytable(felt, layout, table.HandsPlayed());
  BuildExtraHands(AddObject(felt, "Hands", layout.extraHands), table);
  BuildTableHand(AddObject(felt, "TableHand", layout.tableHand), table);
  AddBanners(felt, layout, table);
  AddReadouts(felt, hud.root, layout, table);
  table.adviceButton = theme::TextButton(felt, "Advice", "ADVICE", layout.advice)
                           .OnPress(table, &VideoPokerScene::ShowTrainingHand);

  // An upright HUD has no room for the style button.
  const auto addStyle = [&table](Object& parent, const Placement& where, bool forLandscape) {
    // Both calls make a button of the same name with the same action, one on the HUD's bar and one
    // on the felt.
    Object& button = theme::TextButton(parent, "StyleButton", "STYLE", where)
                         .OnPress(table, &VideoPokerScene::OnCustomizeButton)
                         .object();
    // Just one of the two buttons is active at a time: in landscape the comparison is true for the
    // bar's and false for the felt's. The listener sits on the parent, which this code does not
    // switch off with the button.
    parent.Add<Orientation>(
        [&button, forLandscape](bool landscape) { button.SetActive(landscape == forLandscape); });
  };
  addStyle(hud.bar, At(184, 1, 108, 46).From(kLeft), true);
  addStyle(felt, layout.portraitStyle, false);
  AddCelebration(felt, rays, layout, table);
  LeaveRoomForToast(felt, table);
}

// One row in landscape. In portrait the bet controls are a row above the two large buttons.
void AddButtons(Object& canvas, const TableLayout& layout, VideoPokerScene& table) {
  Object& bar = theme::BottomBar(canvas, layout.barHeight.x, layout.barHeight.y);
  // A bar 104 high gives buttons of 68, and the crowd's bar of 72 gives 56.
  const float height = layout.barHeight.x * 0.375f + 29;
  const float upright = layout.barHeight.y;
  const auto upper = [&](float x, float width, float portraitX) {
    return AcrossScreen(At(x, -1, width, height), At(portraitX, upright * 0.24f, 163, upright * 0.35f + 2));
  };
  // The shares of the portrait bar keep the two rows apart. At a height of 212 this row covers
  // about -91 to -2 from the bar's middle, and the upper row about 13 to 89.
  const auto lower = [&](float x, float width, float extraHeight, float portraitX, float portraitWidth) {
    return AcrossScreen(At(x, -1, width, height + extraHeight),
                        At(portraitX, upright * -0.22f, portraitWidth, upright * 0.42f));
  };

  AddBetPerCreditButton(bar, upper(-541, 150, -262));
  AddSpeedButton(bar, upper(-365, 170, -87));
  // One control on the bar serves both bet buttons. Their "bet" sound replaces the click that the
  // theme gives a button.
  auto& bets = bar.Add<VideoPokerBetControl>();
  theme::TextButton(bar, "BetOne", "BET ONE", upper(-135, 170, 87))
      .OnPress(bets, &VideoPokerBetControl::OnBet1)
      .sound = "bet";
  theme::TextButton(bar, "BetFive", "BET 5", upper(51, 170, 262))
      .OnPress(bets, &VideoPokerBetControl::OnBet5)
      .sound = "bet";

  // BUY CREDITS and DOUBLE UP share this place, so they are meant to take turns. The deal
  // behaviour below receives both.
  const Where beside = lower(249, 194, 0, -219, 250);
  Button& buy = theme::OpensDialog(theme::TextButton(bar, "BuyCredits", "BUY CREDITS", beside),
                                   "PurchaseDialog", "game_screen");
  Button& doubleUp = theme::MainButton(bar, "DoubleUp", "DOUBLE UP", beside, theme::Hue::Orange);
  doubleUp.OnPress(doubleUp.object().Add<VideoPokerDoubleButton>(), &VideoPokerDoubleButton::OnClick);

  Button& deal = theme::MainButton(bar, "DealButton", "DEAL", lower(496, 240, 6, 131, 425));
  auto& dealing = deal.object().Add<VideoPokerDealButton>();
  dealing.doubleButton = doubleUp;
  dealing.buyCreditsButton = buy;
  table.dealButton = deal.OnPress(dealing, &VideoPokerDealButton::OnDealClick);
}

}  // namespace

// Expects at least one hand. The HUD is built from the scene rather than under the screen, which
// is why both roots are returned.
PokerTable AddPokerTable(const Scene& scene, int hands) {
  const std::string name = fmt::format("Poker{}", hands);
  const TableLayout& layout = TableLayout::For(hands);
  Object& screen = scene.AddScreen(name);
  const HudParts hud = AddHud(scene, name + "Hud", "Video Poker", HudKind::VideoPoker);
  AddMenuButton(hud.bar).object().Add<VideoPokerSceneMenuButton>();

  auto& table = screen.Add<VideoPokerScene>();
  // Stores one less than the number of hands: 0 for "Poker1" and 99 for "Poker100".
  table.handCount = hands - 1;
  table.progressive = hands == 1;
  table.gameNameLabel = hud.title;
  // The scene gets this label for the game's name, and wrapping lets a long name take a second
  // line.
  hud.title.style.wrap = true;
  table.betDenomDialog = Template::Named("BetDenomSelectDialog");
  table.customizeDialog = Template::Named("CustomizeDialog");
  table.outOfCoinsDialog = Template::Named("OutOfCoinsDialog");
  table.bonusNotification = Template::Named("BonusReadyDialog");
  table.winAnticipateSound = screen.Add<AudioSource>("select");
  table.holdClickSound = screen.Add<AudioSource>("card_hold");
  table.loseSound = screen.Add<AudioSource>("lose");

  const Box cloth{.top = Color::White(), .bottom = Color::Hex(0x5c6070), .radial = true};
  table.background = theme::Picture(screen, "TableBackground", cloth, Fill());
  // The cloth itself runs only from white to grey; its hue comes from the image's colour, which
  // starts at the default.
  table.background->color = DefaultAppSpecificConstants::VideoPokerDefaultBackgroundColor;

  Object& canvas = AddObject(screen, "CanvasPoker");
  AddFelt(canvas, hud, layout, table);
  AddButtons(canvas, layout, table);
  table.controlAreas = {canvas, hud.root};
  // The panel hangs on the screen, not on the canvas, so it lies outside the two control areas set
  // above.
  table.trainerToast = AddAdvisorPanel(screen);
  return {screen, hud.root};
}

}  // namespace Dervanto
