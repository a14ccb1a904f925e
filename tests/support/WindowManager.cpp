/*
 * Opens a connection of its own to the display and sends the window a WM_PROTOCOLS message that
 * carries WM_DELETE_WINDOW, which the program may handle as it likes.
 */
#include "tests/support/WindowManager.h"

#include <X11/Xlib.h>

#include "platform/device/Owned.h"

namespace testing {

void CloseWindow(const std::string& displayName, unsigned long window) {
  const device::Owned<Display, XCloseDisplay> connection(XOpenDisplay(displayName.c_str()));
  Display* display = connection.get();
  XEvent event{
      .xclient = {.type = ClientMessage,
                  .window = window,
                  .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                  .format = 32,
                  .data = {.l = {long(XInternAtom(display, "WM_DELETE_WINDOW", False)), CurrentTime}}}};
  XSendEvent(display, window, False, NoEventMask, &event);
  // XSendEvent only queues the request; this hands it to the server.
  XFlush(display);
}

}  // namespace testing
