// Writing to support, and telling others of the game.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

void BuildSupportDialog(Object& root);
void BuildShareDialog(Object& root);

}  // namespace Dervanto
