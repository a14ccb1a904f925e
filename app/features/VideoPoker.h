// Video poker: its variants, its cards, its seven tables and their dialogs.
#pragma once

#include "app/Scene.h"

namespace Dervanto {

void InstallVideoPoker(const Scene& scene);

}  // namespace Dervanto
