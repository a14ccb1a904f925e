// The look of both kinds of toast.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

// A card below the top bar that neither dims the game nor takes its input.
void BuildToastNotification(Object& root);
// Lays out a ToastController, unseen until it is used.
void BuildToastPanel(Object& root);

}  // namespace Dervanto
