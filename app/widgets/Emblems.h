// Decoration that several screens share.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Placement.h"

namespace Dervanto {

// The game's name in gold before a burst of light, with cards and keno balls. 640 by 380.
Object& AddLogo(Object& parent, const Where& where);

}  // namespace Dervanto
