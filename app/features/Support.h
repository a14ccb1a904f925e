// Support and its awards, the store links, the profile, the other games, and account safety.
#pragma once

#include "app/Scene.h"

namespace Dervanto {

void InstallSupport(const Scene& scene);

}  // namespace Dervanto
