// Finds the way to the lobby from wherever the game is, by taps alone, as a patient player would.
#pragma once

#include "tools/driver/Driver.h"

namespace tools {

// Runs long frames, as on a slow machine. They cost a sixth of the driver's own.
void Idle(Driver& driver, double seconds);
// Presses and releases the pointer on the middle of what can be seen of the object.
void Press(Driver& driver, const engine::Object& control);

// Collects or closes each dialog and finishes the round. Throws Failure unless that ends in a lobby that
// takes presses.
void ReturnToLobby(Driver& driver);

}  // namespace tools
