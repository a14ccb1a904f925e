// The message, settings and information dialogs, the toasts and the fly-off texts.
#pragma once

#include "app/Scene.h"

namespace Dervanto {

void InstallFrameworkDialogs(const Scene& scene);

}  // namespace Dervanto
