// Sign-in and the remote configuration, served by their stand-ins, and the layer for the stand-ins' sheets.
#pragma once

#include "app/Scene.h"

namespace Dervanto {

void InstallOnlineServices(const Scene& scene);

}  // namespace Dervanto
