// The dialogs in which the player sets up the tables: the bet per credit, and the look and the speed.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

void BuildBetDenomSelectDialog(Object& root);
void BuildCustomizeDialog(Object& root);

}  // namespace Dervanto
