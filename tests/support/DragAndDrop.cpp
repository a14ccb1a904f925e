/*
 * Plays the source's side of an XDND drop: it announces a type, drops, hands over the text when
 * the window asks for it, and waits for the reply. Both waits block this thread without a time
 * limit, so the window's events must be handled elsewhere meanwhile.
 */
#include "tests/support/DragAndDrop.h"

#include <X11/Xlib.h>

#include "platform/device/Owned.h"

namespace testing {

void DropOnWindow(const std::string& displayName, unsigned long window, const char* type,
                  const std::string& text) {
  const device::Owned<Display, XCloseDisplay> connection(XOpenDisplay(displayName.c_str()));
  Display* display = connection.get();
  const Window source = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const auto atom = [&](const char* name) { return XInternAtom(display, name, False); };
  const auto tell = [&](const char* message, long flags, long argument) {
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = atom(message),
                             .format = 32,
                             .data = {.l = {long(source), flags, argument}}}};
    XSendEvent(display, window, False, 0, &event);
  };
  constexpr long kVersion = 5 << 24;
  // Owned before the drop is sent, because the window asks the selection's owner for the data.
  XSetSelectionOwner(display, atom("XdndSelection"), source, CurrentTime);
  tell("XdndEnter", kVersion, long(atom(type)));
  tell("XdndDrop", 0, CurrentTime);

  XEvent event;
  XNextEvent(display, &event);
  if (event.type != SelectionRequest) return;
  // Copied, since filling in event.xselection below overwrites the same union.
  const XSelectionRequestEvent request = event.xselectionrequest;
  XChangeProperty(display, window, request.property, request.target, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
  event.xselection = {.type = SelectionNotify,
                      .requestor = window,
                      .selection = request.selection,
                      .target = request.target,
                      .property = request.property};
  XSendEvent(display, window, False, 0, &event);
  // Returning earlier would close the connection, and the source window with it, while the drop is
  // still in progress.
  XNextEvent(display, &event);  // "XdndFinished"
}

}  // namespace testing
