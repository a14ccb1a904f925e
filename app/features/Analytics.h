// The services that receive analytics, and the developers' screen for sending them test events.
#pragma once

#include "app/Scene.h"

namespace Dervanto {

void InstallAnalytics(const Scene& scene);

}  // namespace Dervanto
