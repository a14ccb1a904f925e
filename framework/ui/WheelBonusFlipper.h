// The pointer flap of a prize wheel: swings across each notch, snaps back, and says how the wheel settles
// against it.
#pragma once

#include "framework/ui/WheelBonusCore.h"
#include "platform/engine/Signal.h"

namespace Dervanto {

class WheelBonusFlipper : public Component {
 public:
  float degreesBetweenNotches = 9;
  float flippeMaxAngle = -32;  // The flap's rotation at the end of a notch.
  Signal<> onNotch;            // At most once a frame.

  virtual void setTargetWheel(WheelBonusCore& newWheel) { setWheelInfo(newWheel); }
  virtual void setWheelInfo(WheelBonusCore& newWheel);
  virtual void UpdateFlipper();

  static float sanitizeAngle(float input) { return WrapDegrees(input); }

 private:
  void LateUpdate() override { UpdateFlipper(); }
  float RotateBack() const;

  Handle<WheelBonusCore> wheelInfo;
  int currentNotch = 0;
};

}  // namespace Dervanto
