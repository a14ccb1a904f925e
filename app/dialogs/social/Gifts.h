// The dialogs for collecting gifts, sending them and asking for them.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

void BuildReceiveGiftsDialog(Object& root);
void BuildSendGiftsDialog(Object& root);
void BuildRequestGiftsDialog(Object& root);
// A demonstration of the mail badge. Nothing in the game opens it.
void BuildMailDialog(Object& root);

}  // namespace Dervanto
