// The controls and read-outs that the lobby, video poker and keno share.
#pragma once

#include "games/videopoker/controls/VideoPokerCreditsDisplay.h"
#include "platform/ui/Ui.h"

namespace Dervanto {

// "BetPerCredit": the label "BetAmountLabel" over "PER CREDIT". On a game screen it raises the change-bet
// event; the lobby's opens the bet dialog itself and keeps its own label true. 150 by 68.
Button& AddBetPerCreditButton(Object& parent, const Where& where);
Button& AddLobbyBetButton(Object& parent, const Where& where);
Label& BetAmountLabelOf(Button& button);

// "SpeedButton", which steps the deal speed. 170 by 68.
Button& AddSpeedButton(Object& parent, const Where& where);

// "MenuButton", reading GAMES, at the left of a HUD's bar. It raises the menu event.
Button& AddMenuButton(Object& bar);

// "CreditsDisplay": "CREDIT 1284" in gold. It follows the balance as the first coin read-out of `hud`, and
// drives that HUD's VideoPokerCashDisplay if it has one. 220 by 44.
VideoPokerCreditsDisplay& AddCreditsDisplay(Object& parent, Object& hud, const Where& where,
                                            Align align = Align::Right);

}  // namespace Dervanto
