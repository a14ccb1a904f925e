// The maker's other apps.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Placement.h"

namespace Dervanto {

void BuildMoreGamesDialog(Object& root);
// A small card for one of them. In portrait it has room for the picture alone.
void AddPromoCard(Object& parent, const Where& where);

}  // namespace Dervanto
