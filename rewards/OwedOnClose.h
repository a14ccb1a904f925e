// Coins that a dialog owes the player from the moment it opens.
#pragma once

#include "framework/core/Event.h"
#include "framework/ui/PSDialog.h"

namespace Dervanto {

// Runs `pay` exactly once: as the dialog's close callback, or when the game quits with the dialog still open.
void PayOnCloseOrQuit(PSDialog& dialog, Callback pay);

}  // namespace Dervanto
