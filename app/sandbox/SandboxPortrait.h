// Pictures for the people of the test network.
#pragma once

#include "platform/ui/Sprite.h"

namespace sandbox {

// A smiling face in a gold ring, 128 pixels square. Each number has its own colour.
engine::Bitmap Portrait(int person);

}  // namespace sandbox
