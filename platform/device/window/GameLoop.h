// The frame loop of the real program.
#pragma once

#include "platform/device/window/Speakers.h"
#include "platform/device/window/Window.h"
#include "platform/engine/Engine.h"

namespace device {

// From now on SIGINT, SIGTERM and SIGHUP end the loop rather than the process, even before it has begun.
void QuitOnSignals();

// Runs 60 frames a second until the window is closed, a signal comes or the game asks to quit. While the game
// is paused there are none, but a failed save is still retried.
void RunGameLoop(engine::Engine& game, Window& window, Speakers& speakers);

}  // namespace device
