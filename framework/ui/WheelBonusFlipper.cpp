#include "framework/ui/WheelBonusFlipper.h"

#include <algorithm>
#include <cmath>

namespace Dervanto {
namespace {

// Measured from a border, in [0, spacing).
float PastBorder(float rotation, float spacing) {
  const float past = std::fmod(rotation - spacing / 2, spacing);
  return past < 0 ? past + spacing : past;
}

}  // namespace

void WheelBonusFlipper::setWheelInfo(WheelBonusCore& newWheel) {
  wheelInfo = newWheel;
  // Wedge 0's middle is at the wheel's rotation 0, so its borders lie half a wedge to either side.
  if (!newWheel.wheelValues.empty()) degreesBetweenNotches = 360.f / std::ssize(newWheel.wheelValues);
  currentNotch = BorderBehind();
  newWheel.setRotateBackRequest(
      [flap = Handle<WheelBonusFlipper>(this)] { return flap ? flap->RotateBack() : 0; });
}

float WheelBonusFlipper::Push() const {
  const float past = PastBorder(wheelInfo->object().transform.rotation, degreesBetweenNotches);
  const float toCome = Direction() > 0 ? degreesBetweenNotches - past : past;
  return std::clamp(1 - toCome / Arc(), 0.f, 1.f);
}

int WheelBonusFlipper::BorderBehind() const {
  const float fromFirst = WrapDegrees(wheelInfo->object().transform.rotation - degreesBetweenNotches / 2);
  return static_cast<int>(std::floor(fromFirst / degreesBetweenNotches));
}

void WheelBonusFlipper::UpdateFlipper() {
  if (!wheelInfo) return;
  object().transform.rotation = Direction() * Push() * flippeMaxAngle;
  if (std::exchange(currentNotch, BorderBehind()) != currentNotch) onNotch.Emit();
}

// Back off the peg by the part of the arc it has pushed, and a hair more, so that the flap hangs free.
float WheelBonusFlipper::RotateBack() const {
  const float turn = -Direction() * (0.01f + Arc() * Push());
  LogInfo("rotate back {}", turn);
  return turn;
}

}  // namespace Dervanto
