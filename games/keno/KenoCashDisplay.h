// The balance in dollars: "$1,234.56".
#pragma once

#include <cstdint>

#include "framework/ui/Hud.h"

namespace Dervanto {

class KenoCashDisplay : public PSHudResourceDisplay {
 public:
  void SetTweenedAmount(std::int64_t coins) override;
  void SetDisplayAmount(std::int64_t coins) override { SetDisplayAmountWithTween(coins, kCountSeconds); }
  void SetAmount(std::int64_t coins) override { ShowAtOnce(coins); }
  // Counts to the amount; one that does not fit 32 bits is shown at once.
  void SetDisplayAmountWithTween(std::int64_t coins, double time);
};

}  // namespace Dervanto
