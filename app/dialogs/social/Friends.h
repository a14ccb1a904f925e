// The dialogs for logging in, and the lists of friends and of jackpot winners.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

void BuildFacebookLoginDialog(Object& root);
void BuildFacebookLoginCompleteDialog(Object& root);
void BuildFriendsDialog(Object& root);
void BuildJackpotWinnersDialog(Object& root);
// These two have no service behind them, and say so.
void BuildAddFriendDialog(Object& root);
void BuildPlayerAvatarDialog(Object& root);

}  // namespace Dervanto
