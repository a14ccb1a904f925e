// What must hold of a game that is left alone.
#pragma once

#include "platform/engine/Preferences.h"
#include "tools/driver/Driver.h"

namespace tools {

// Lets the game come to rest, and throws Failure unless every read-out on the screen then shows the balance
// and `stored` holds it. A game that plays on by itself, as keno does on auto-spin, passes.
void CheckAtRest(Driver& driver, const engine::PreferenceMap& stored);

}  // namespace tools
