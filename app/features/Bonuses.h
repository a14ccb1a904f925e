// Advertisements, reminders and the free coins: their managers, stand-ins and dialogs.
#pragma once

#include "app/Scene.h"

namespace Dervanto {

void InstallBonuses(const Scene& scene);

}  // namespace Dervanto
