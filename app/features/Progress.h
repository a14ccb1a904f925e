// What a returning player grows into: levels, VIP tiers, achievements, and being asked for a rating.
#pragma once

#include "app/Scene.h"

namespace Dervanto {

void InstallProgress(const Scene& scene);

}  // namespace Dervanto
