// The analytics test screen: a list with a button for each operation of the dispatcher.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

void BuildEventTestDialog(Object& root);

}  // namespace Dervanto
