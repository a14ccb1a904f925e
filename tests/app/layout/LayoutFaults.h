// Finds what a player would see as broken in the layout of a screen or a dialog.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"

namespace testing {

// A line for each control or text from `top` down that is outside the window, too small, cut short or on top
// of another, and for each hidden control that leaves a hole in its row. It measures in pixels, so the window
// must be of a design size, and the object at rest.
std::vector<std::string> LayoutFaults(const engine::Object& top);

// A line for each card, control or text from `top` down that `cover` lies over. It is for what shows on top
// of the rest while that is still being read, such as a banner.
std::vector<std::string> CoverFaults(const engine::Object& top, const engine::Object& cover);

}  // namespace testing
