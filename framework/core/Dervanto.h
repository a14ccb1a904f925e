// The game's own code lives in this namespace, where the engine's names need no prefix.
#pragma once

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/PerGame.h"

namespace Dervanto {
using namespace engine;
}  // namespace Dervanto
