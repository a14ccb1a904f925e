/*
 * Reads a link dropped on an X11 window from the property where SDL left it, and returns the first
 * entry of its URI list. Another window system, an overlong list or a file as the first entry
 * gives an empty string.
 */
#include "platform/device/window/X11Drop.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <sstream>

#include "platform/device/Owned.h"

namespace device {

std::string TakeDroppedUri(SDL_Window& window) {
  SDL_SysWMinfo info{};
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return "";

  // SDL has the drop delivered to the window's PRIMARY property, and leaves it there.
  constexpr long kMostWords = 1 << 14;
  Display* display = info.info.x11.display;
  Atom type = None;
  int bits = 0;
  unsigned long length = 0, unread = 0;
  unsigned char* bytes = nullptr;
  // True deletes the property once it is read whole, so that a later drop can't find it again. The
  // limit counts units of 4 bytes, which makes 65536 bytes.
  XGetWindowProperty(display, info.info.x11.window, XA_PRIMARY, 0, kMostWords, True,
                     XInternAtom(display, "text/uri-list", False), &type, &bits, &length, &unread, &bytes);
  const Owned<unsigned char, XFree> owned(bytes);
  if (!bytes || bits != 8 || unread > 0) return "";

  std::istringstream list(std::string(bytes, bytes + length));
  for (std::string line; std::getline(list, line);) {
    if (!line.starts_with('#')) return line.starts_with("file:") ? "" : line;
  }
  return "";
}

}  // namespace device
