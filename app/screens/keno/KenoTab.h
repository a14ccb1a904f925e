// The lobby's keno tab.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

// Fills the page with a tile for each mode, and the toolbar with the choice of room.
void BuildKenoTab(Object& page, Object& toolbar);

}  // namespace Dervanto
