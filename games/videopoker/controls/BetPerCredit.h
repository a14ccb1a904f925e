// Choosing and showing the bet per credit, which video poker and keno share.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Coins.h"
#include "framework/core/StoredValues.h"

namespace Dervanto {

void StoreBetPerCredit(std::int64_t coins);
// 5 gives "$.05", 100 gives "$1" and 150 gives "$1.5".
std::string FormatBet(std::int64_t coins);

// Brings the active "BetAmountLabel" and "CreditsDisplay" up to date, without a count.
void ShowBetAndCredits();

}  // namespace Dervanto
