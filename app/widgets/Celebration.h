// What greets a win, at a poker table and on a keno board alike.
#pragma once

#include "games/videopoker/views/WinCelebration.h"
#include "platform/ui/Placement.h"

namespace Dervanto {

// Rays that are transparent until a celebration lights them.
Image& AddWinRays(Object& parent, float diameter);
// The fountain of coins with its sounds, and over it the banner.
WinCelebration& AddWinCelebration(Object& parent, Image& rays, const Where& fountainPlace,
                                  const Where& bannerPlace);

}  // namespace Dervanto
