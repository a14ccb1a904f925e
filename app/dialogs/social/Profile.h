// The player's profile.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

void BuildPlayerProfileDialog(Object& root);

}  // namespace Dervanto
