// The screen that covers every change of screens.
#pragma once

#include "platform/ui/Graphics.h"

namespace Dervanto {

// Inactive; gives the group that fades it.
engine::CanvasGroup& AddLoadingScreen(engine::Object& canvas);

}  // namespace Dervanto
