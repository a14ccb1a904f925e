// The lobby's video poker page: the hand counts, and every variant's tile by family.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

void BuildPokerTab(Object& page);

}  // namespace Dervanto
