// The buttons that bring free coins. Each fills the place that it is given.
#pragma once

#include "platform/ui/Placement.h"
#include "rewards/ads/RewardedVideoButton.h"
#include "rewards/bonuses/HourlyBonus.h"

namespace Dervanto {

// Three buttons, all named "HourlyBonus", of which one shows at a time. It pays by pick-ups.
Object& AddHourlyBonus(Object& parent, const Where& where);
// "DailyBonus", or a note to come back while the bonus is not due.
Object& AddDailyBonus(Object& parent, const Where& where);
// "WatchVideo", in a slot that hides itself for a payer. Each gives its slot.
Object& AddWatchVideo(Object& parent, const Where& where);

// Makes any button collect the hourly bonus, and count down to it on its label.
BonusButton& MakeBonusButton(Button& button, BonusSystem& system);

}  // namespace Dervanto
