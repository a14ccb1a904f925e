// The balance in dollars: "$1,234.56".
#pragma once

#include <cstdint>

#include "framework/ui/Hud.h"

namespace Dervanto {

class KenoCashDisplay : public CashDisplay {
 public:
  void SetTweenedAmount(std::int64_t coins) override;
};

}  // namespace Dervanto
