// The frame that every other feature stands in: the camera, the layers of the interface, and the managers of
// states, screens, dialogs and sound.
#pragma once

#include "app/Scene.h"

namespace Dervanto {

Scene BuildShell(Object& root);

// Adds the application, which brings the game up and enters the default state. It goes in last, so that every
// manager has woken before it does.
void InstallApplication(const Scene& scene);

}  // namespace Dervanto
