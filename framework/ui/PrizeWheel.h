// What the game's wheels have in common: one wedge template, tinted and labelled with its value, and a flap.
// A kind of wheel adds its values, its colours and its draw.
#pragma once

#include <span>

#include "framework/ui/WheelBonusFlipper.h"

namespace Dervanto {

class PrizeWheel : public WheelBonusCore {
 public:
  Template wheelWedge;  // An Image on the root, and a Label on it or below.
  Handle<WheelBonusFlipper> flipper;

  void setWedgeIndexColors() override {}
  void setWheelValues() override {}
  Vec2 getGlintOffset() override { return {1, 1}; }
  void GetWedgeTemplate(int /*index*/, const TemplateCallback& callback) override { callback(wheelWedge); }
  void ApplyTreatmentToWedgeAtIndex(Object* wedge, int index) override;
  void updateWedgeColor(int /*index*/) override {}

 protected:
  // Builds the wheel and binds the flap.
  void Start() override;
  // Draws a wedge with a chance in proportion to its weight, and logs its value. Without weights, wedge 0.
  int DrawWeightedWedge(std::span<const int> weights) const;
};

}  // namespace Dervanto
