// Breaks a label's text into lines and finds the largest size at which they fit.
#pragma once

#include <string_view>

#include "platform/ui/Graphics.h"

namespace engine {

// Takes any bytes, of any length. A side of the box that is 0 sets no limit.
Label::Setting Typeset(std::string_view text, const Label::Style& style, Vec2 box);

}  // namespace engine
