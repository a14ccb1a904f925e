// The balance in dollars: "CASH 12,345.67".
#pragma once

#include <cstdint>
#include <string>

#include "framework/ui/Hud.h"

namespace Dervanto {

// Any change first stops the count that is running, so the read-out always ends on the latest balance.
class VideoPokerCashDisplay : public CashDisplay {
 public:
  std::string labelPrefix = "CASH ";
  Handle<Label> TextLabel;

  void SetTweenedAmount(std::int64_t coins) override;

 private:
  void Start() override;
};

}  // namespace Dervanto
