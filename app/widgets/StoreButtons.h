// The ways to the deal, the achievements and the rating prompt.
#pragma once

#include "app/theme/Theme.h"
#include "framework/core/Dervanto.h"

namespace Dervanto {

// "Deal", with its countdown, while a deal runs, and "CoinStore" otherwise.
Object& AddDealButton(Object& parent, const Where& where);
// "RateButton", which shows only while a rating is wanted.
void AddRateButton(Object& parent, const Where& where);
// Makes a tile open the achievements, and gives it a badge that counts those waiting to be collected.
void OpensAchievements(Button& tile);

}  // namespace Dervanto
