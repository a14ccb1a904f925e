// What a window manager sends a program's window on X11.
#pragma once

#include <string>

namespace testing {

// Asks the window to close, as its close button or Alt+F4 would.
void CloseWindow(const std::string& displayName, unsigned long window);

}  // namespace testing
