// Browsers hand over a dragged link as a list of URIs, of which SDL on X11 passes on only the local files.
#pragma once

#include <string>

struct SDL_Window;

namespace device {

// The first entry of the list that has just been dropped on the window. Empty when that is a local file, when
// the drop was of another kind, and on any display but X11.
std::string TakeDroppedUri(SDL_Window& window);

}  // namespace device
