// The Home screen: the way into the card room, and everything that is not a game.
#pragma once

#include "app/Scene.h"

namespace Dervanto {

void InstallHome(const Scene& scene);

}  // namespace Dervanto
