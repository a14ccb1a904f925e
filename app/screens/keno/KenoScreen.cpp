/*
 * Builds the screen of one keno mode around a single KenoScene component, which is created first
 * and whose fields are filled as the parts are added. The mode's number of cards picks the layout
 * and decides between the controls for several cards and the rule plate for one. Later steps use
 * what earlier ones made: the control card takes the filled list of cards, and the celebration
 * takes the box around the win.
 */
#include "app/screens/keno/KenoScreen.h"

#include "app/screens/keno/KenoCards.h"
#include "app/screens/keno/KenoControls.h"
#include "app/screens/keno/KenoPanels.h"
#include "app/widgets/GameControls.h"

namespace Dervanto {
namespace {

// Gives the box around the win.
Object& AddReadouts(Object& table, KenoScene& keno, const KenoLayout& layout) {
  keno.betMultiplierLabel = theme::Text(table, "Bet", "", 25, layout.bet, Align::Left);

  // A HUD feeds one read-out of the coins, and the top bar's has the cash; so the credits get their own.
  Object& credits = AddObject(table, "Credits", layout.credit);
  // Both components go on before the display, which is built on this same object and so stays
  // apart from the top bar.
  credits.Add<PSHud>();
  credits.Add<HUD>();
  keno.creditsValue = AddCreditsDisplay(credits, credits, Fill());
  Label& creditText = *keno.creditsValue->TextLabel;
  creditText.style = {.size = 25, .align = Align::Right};
  creditText.color = theme::kCream;

  const Box face{.top = Color::Hex(0x07031a), .radius = 14, .border = theme::kGold, .borderWidth = 2};
  Object& winBox = theme::Picture(table, "WinBox", face, layout.win).object();
  keno.winLabel = theme::Title(winBox, "Win", "", 38, Fill(10, 4, 10, 4));
  // The label itself starts empty; this text is only stored here.
  keno.initialWinReadout = "WIN 0";
  return winBox;
}

void AddMultiCardParts(Object& table, KenoScene& keno) {
  // The control card is handed the list of cards, so the caller must have filled it by now.
  keno.controlCard = AddControlCard(table, keno.kenoCards);
  keno.cardsPlayedLabel = theme::Text(table, "CardsPlayed", "", 23, kCardsPlayed, Align::Left);
  keno.totalBetLabel = theme::Text(table, "TotalBet", "", 23, kTotalBet, Align::Right);
  keno.selectedCardText = theme::Readout(table, "SelectedCard", "CARD", kSelectedCard);
  AddCardControls(table, keno);
}

}  // namespace

void AddKenoScreen(const Scene& scene, const KenoMode& mode) {
  const bool multiCard = mode.cards > 1;
  const KenoLayout& layout = multiCard ? kMultiCardLayout : kSingleCardLayout;

  Object& screen = scene.AddScreen(mode.gameName);
  auto& keno = screen.Add<KenoScene>();
  keno.bonusNotification = Template::Named("BonusReadyDialog");
  keno.betDenomSelectDialog = Template::Named("BetDenomSelectDialog");
  keno.outOfCoinsDialog = Template::Named("OutOfCoinsDialog");
  // The HUD and the state are made while the table is still bare. Neither may count on the tray,
  // the cards or the read-outs here, as those fields are set further down.
  mode.addState(scene, screen, AddKenoHud(scene, keno, mode));

  theme::Backdrop(screen);
  Object& table = AddObject(screen, "Table", kKenoTable);
  theme::Panel(table, "InfoPanel", layout.infoPanel);
  theme::Panel(table, "BoardPanel", layout.board);
  keno.ballTray = AddBallTray(table, layout.tray);
  for (int i = 0; i < mode.cards; ++i) keno.kenoCards.push_back(AddKenoCard(table, mode, layout, i));
  if (multiCard) {
    AddMultiCardParts(table, keno);
  } else {
    AddRulePlate(table, keno, mode, layout.badge);
  }
  Object& winBox = AddReadouts(table, keno, layout);
  keno.hotColdPopup = AddHotColdPanel(table, layout.hotCold, multiCard);
  AddCelebration(table, keno, winBox, layout.board);
}

}  // namespace Dervanto
