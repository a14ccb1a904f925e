// Another program's half of a drag and drop on X11.
#pragma once

#include <string>

namespace testing {

// Drops `text`, of that MIME type, on the window, and waits until it has been taken.
void DropOnWindow(const std::string& displayName, unsigned long window, const char* type,
                  const std::string& text);

}  // namespace testing
