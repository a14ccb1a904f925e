#include "framework/ui/WheelBonusFlipper.h"

#include <cmath>

namespace Dervanto {

void WheelBonusFlipper::setWheelInfo(WheelBonusCore& newWheel) {
  wheelInfo = newWheel;
  newWheel.setRotateBackRequest(
      [flap = Handle<WheelBonusFlipper>(this)] { return flap ? flap->RotateBack() : 0; });
}

void WheelBonusFlipper::UpdateFlipper() {
  if (!wheelInfo) return;
  const float angle = wheelInfo->currentAngle();
  const float flipperRatio = std::fmod(angle, degreesBetweenNotches) / degreesBetweenNotches;
  object().transform.rotation = flipperRatio * flippeMaxAngle;

  const int lastNotch =
      std::exchange(currentNotch, static_cast<int>(std::floor(angle / degreesBetweenNotches)));
  if (currentNotch != lastNotch) onNotch.Emit();
}

// The wheel comes to rest just past a notch, where the flap hangs straight and so points at the wedge that is
// paid: back at the last notch or, when that lies in the wedge before, on at the next.
float WheelBonusFlipper::RotateBack() const {
  const float angle = wheelInfo->currentAngle();
  float turn = std::copysign(0.01f, angle) - std::fmod(angle, degreesBetweenNotches);
  if (!wheelInfo->StaysInWedge(turn)) turn += std::copysign(degreesBetweenNotches, angle);
  LogInfo("rotate back {}", turn);
  return turn;
}

}  // namespace Dervanto
