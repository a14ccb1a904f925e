// The dialogs that hand out free coins, or point the way to them.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

void BuildWelcomeDialog(Object& root);
void BuildBonusReadyDialog(Object& root);
void BuildDoubleBonusDialog(Object& root);
void BuildDailyBonusDialog(Object& root);
void BuildVideoAwardDialog(Object& root);
void BuildOutOfCoinsDialog(Object& root);

}  // namespace Dervanto
