// Bonus pieces that are ready for use, though no keno round opens them.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

void BuildKenoBonusWheel(Object& root);
void BuildFreeSpinsCompleteDialog(Object& root);

}  // namespace Dervanto
