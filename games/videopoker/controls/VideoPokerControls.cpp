/*
 * Passes each button press on as an event, with no state or arguments. A listener therefore cannot
 * tell from the event which button object was pressed, and must itself check whether the action is
 * possible now.
 */
#include "games/videopoker/controls/VideoPokerControls.h"

#include "framework/core/Notifications.h"

namespace Dervanto {

void VideoPokerBetControl::OnBet1() { GameNotifications::RaiseVideoPokerBet1Event(); }
void VideoPokerBetControl::OnBet5() { GameNotifications::RaiseVideoPokerBet5Event(); }
void VideoPokerBetControl::OnChangeBet() { GameNotifications::RaiseVideoPokerChangeBetEvent(); }
void VideoPokerDealButton::OnDealClick() { GameNotifications::RaiseVideoPokerDealEvent(); }
void VideoPokerDoubleButton::OnClick() { GameNotifications::RaiseVideoPokerDoubleUpEvent(); }
void VideoPokerMenuButton::OnMenuClick() { GameNotifications::RaiseVideoPokerMenuEvent(); }

}  // namespace Dervanto
