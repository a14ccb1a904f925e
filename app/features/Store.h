// Buying coins: the shop's stand-in, the crediting of purchases, the coin store and the offers.
#pragma once

#include "app/Scene.h"

namespace Dervanto {

void InstallStore(const Scene& scene);

}  // namespace Dervanto
