// Coins that a dialog owes the player from the moment it opens.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/Event.h"
#include "framework/ui/PSDialog.h"

namespace Dervanto {

// Runs `pay` exactly once: as the dialog's close callback, or when the game quits with the dialog still open.
// A kill runs it never; use it for what a later start can offer again.
void PayOnCloseOrQuit(PSDialog& dialog, Callback pay);

// Owes the coins from now, as a debt of that kind (framework/core/Owed.h), and pays it exactly once: when the
// dialog closes, or when the game quits with it open. A kill leaves it to the next start. Hold a
// Preferences::Batch around the call when a mark of the reward must be saved with the debt. `paid` runs
// after the payment.
void PayOnCloseOrQuit(PSDialog& dialog, std::string_view debtKind, std::int64_t coins, Callback paid = {});

}  // namespace Dervanto
