// An eleven-wedge prize wheel with weighted odds. No keno round spins it.
#pragma once

#include <vector>

#include "framework/ui/PrizeWheel.h"

namespace Dervanto {

class KenoBonusWheel : public PrizeWheel {
 public:
  static constexpr int kWedges = 11;

  std::vector<int> wheelWeights;  // One for each wedge; set on the first frame, with the values.

  int GetResultWedge() override { return DrawWeightedWedge(wheelWeights); }

 private:
  void Start() override;
};

}  // namespace Dervanto
