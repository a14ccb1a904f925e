// The look of a prize wheel: a lit rim, wedges with their values, a hub and a ticking flap.
#pragma once

#include "framework/ui/WheelBonusFlipper.h"
#include "platform/ui/Placement.h"

namespace Dervanto {

// The flap stands about 16 above that. Zoom the placement for another size.
inline constexpr float kWheelDiameter = 400;

struct WheelParts {
  Object& disc;  // What turns; the wheel's component goes here.
  WheelBonusFlipper& flipper;
  Template wedge;
};

WheelParts LayOutWheel(Object& parent, int wedgeCount, const Where& where);

// A whole wheel of any kind that has the fields `wheelWedge` and `flipper`, as a PrizeWheel does.
template <class Wheel>
Wheel& AddWheel(Object& parent, int wedgeCount, const Where& where) {
  const WheelParts parts = LayOutWheel(parent, wedgeCount, where);
  auto& wheel = parts.disc.Add<Wheel>();
  wheel.wheelValues.resize(wedgeCount);
  wheel.wheelWedge = parts.wedge;
  wheel.flipper = parts.flipper;
  return wheel;
}

}  // namespace Dervanto
