// Motion that draws the eye, each in one call. Each gives its component, for changing the timing.
#pragma once

#include "app/theme/Theme.h"
#include "framework/ui/AnimationHandler.h"
#include "framework/ui/Effects.h"

namespace theme {

// A band of light that sweeps across a button or a tile every few seconds.
Dervanto::ButtonSheen& Sheen(Object& target, float firstAfter = 1);
// A star that twinkles there every few seconds. 40 by 40.
Dervanto::SparkleAnimation& Sparkle(Object& parent, const Where& where, float firstAfter = 1);
// Bobs the object without end. Not for one with two placements: bounce a child of that.
Dervanto::BouncyGraphic& Bounce(Object& target, float distance = 8);
// Swells a button every few seconds.
Dervanto::CTAButton& Pulse(Button& button);
// Shakes the object every few seconds between the handler's BeginLoop and CeaseLoop.
Dervanto::AnimationHandler& Wiggle(Object& target);

}  // namespace theme
