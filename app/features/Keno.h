// Keno: the screens and states of its six modes. The lobby's tiles are in screens/keno/KenoTab.h.
#pragma once

#include "app/Scene.h"

namespace Dervanto {

void InstallKeno(const Scene& scene);

}  // namespace Dervanto
