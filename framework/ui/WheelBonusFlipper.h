// The pointer flap of a prize wheel. There is a peg at each border between wedges; as one comes up to the
// flap it pushes the flap aside across the flap's own small arc, and the flap ticks and springs back as the
// border passes under it. When the wheel stops with a peg against it, the flap pushes the wheel back off that
// peg.
#pragma once

#include <algorithm>

#include "framework/ui/WheelBonusCore.h"
#include "platform/engine/Signal.h"

namespace Dervanto {

class WheelBonusFlipper : public Component {
 public:
  float degreesBetweenNotches = 9;  // One wedge of the wheel that it is given.
  float flapArc = 9;                // The turn over which a peg pushes it, at most half a wedge.
  float flippeMaxAngle = -32;       // The flap's rotation as a peg slips past, for a wheel turning forward.
  Signal<> onNotch;                 // As a border passes; at most once a frame.

  virtual void setTargetWheel(WheelBonusCore& newWheel) { setWheelInfo(newWheel); }
  virtual void setWheelInfo(WheelBonusCore& newWheel);
  virtual void UpdateFlipper();

  static float sanitizeAngle(float input) { return WrapDegrees(input); }

 private:
  void LateUpdate() override { UpdateFlipper(); }
  // The share of the arc that the coming peg has pushed the flap, 0 at rest to 1 as it slips past.
  float Push() const;
  // Which wedge border was passed last, counted round the dial, so that a spin's fresh start counts nothing.
  int BorderBehind() const;
  float Arc() const { return std::clamp(flapArc, 0.01f, degreesBetweenNotches / 2); }
  float Direction() const { return wheelInfo->currentAngle() < 0 ? -1.f : 1.f; }
  float RotateBack() const;

  Handle<WheelBonusCore> wheelInfo;
  int currentNotch = 0;
};

}  // namespace Dervanto
