// The social network with its friends and gifts, and the jackpot winners' leaderboard.
#pragma once

#include "app/Scene.h"

namespace Dervanto {

void InstallSocial(const Scene& scene);

}  // namespace Dervanto
