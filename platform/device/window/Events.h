// Hands what happens at the window to the running game.
#pragma once

#include "platform/device/window/Window.h"
#include "platform/engine/Engine.h"

namespace device {

struct WindowNews {
  bool closed = false;
  bool needsPainting = false;  // What it showed is lost.
};

// Deals with every event that is waiting: mouse, wheel, touch, typing, resizing, minimising and dropped
// links. A close of the window, or a quit, ends it: what waits behind that is left unhandled.
WindowNews PumpEvents(const Window& window, engine::Engine& game);

}  // namespace device
