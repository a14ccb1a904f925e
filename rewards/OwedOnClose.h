// Coins that a dialog pays when it closes, in the two ways that differ in what a kill does to them.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/Event.h"
#include "framework/core/Owed.h"
#include "framework/ui/PSDialog.h"

namespace Dervanto {

// Runs `pay` exactly once: as the dialog's close callback, or when the game quits with the dialog still open.
// A kill runs it never, so what it pays must be owed already (a debt that the next start settles), or be
// something that a later start offers again.
void PayOnCloseOrQuitUnlessKilled(PSDialog& dialog, Callback pay);

// Owes the coins from now, as a debt of that kind (framework/core/Owed.h), in the caller's batch, which
// stores the reward's mark with it; and pays it exactly once: when the dialog closes, or when the game quits
// with it open. A kill leaves the debt to the next start, which pays it. `paid` runs after the payment.
DebtId OweAndPayOnClose(const Preferences::Batch& batch, PSDialog& dialog, std::string_view debtKind,
                        std::int64_t coins, Callback paid = {});
DebtId OweAndPayOnClose(const Preferences::Batch&&, PSDialog&, std::string_view, std::int64_t,
                        Callback = {}) = delete;

}  // namespace Dervanto
