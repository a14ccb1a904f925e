// The small things that fly over a screen when the player is rewarded.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/engine/Template.h"

namespace Dervanto {

// For PSUIManager::AnimateBonusCollection.
Template CoinPickUpTemplate();
// For PSFlyOffTextManager.
Template FlyOffTextTemplate();

}  // namespace Dervanto
