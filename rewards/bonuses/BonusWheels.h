// The two wheels that the daily bonus dialog can carry.
#pragma once

#include <vector>

#include "framework/ui/PrizeWheel.h"

namespace Dervanto {

// Every wedge is as likely as the next. The template gives `wheelValues` at least kWedgeCount entries.
class DailyBonusWheel : public PrizeWheel {
 public:
  static constexpr int kWedgeCount = 10;

  // The value of a wedge, from 0 to kWedgeCount - 1, and the most that any wedge holds: what a stored result
  // is checked against.
  static int PrizeAt(int wedge);
  static int MostPrize();

  void setWedgeIndexColors() override;
  void setWheelValues() override;
  int GetResultWedge() override;
};

// Small values come up often, and large ones rarely.
class ZorbelBonusWheel : public PrizeWheel {
 public:
  static constexpr int kWedgeCount = 11;

  void setWedgeIndexColors() override;
  int GetResultWedge() override { return DrawWeightedWedge(wheelWeights_); }

 protected:
  void Start() override;

 private:
  std::vector<int> wheelWeights_;
};

}  // namespace Dervanto
