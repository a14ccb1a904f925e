// The balance in dollars: "CASH 12,345.67".
#pragma once

#include <cstdint>
#include <string>

#include "framework/ui/Hud.h"

namespace Dervanto {

// Any change first stops the count that is running, so the read-out always ends on the latest balance.
class VideoPokerCashDisplay : public PSHudResourceDisplay {
 public:
  // A balance from here up is shown at once, without a count.
  static constexpr std::int64_t kTooLargeToCount = 2147483648;

  std::string labelPrefix = "CASH ";
  Handle<Label> TextLabel;

  void SetTweenedAmount(std::int64_t coins) override;
  void SetDisplayAmount(std::int64_t coins) override { SetDisplayAmountWithTween(coins, kCountSeconds); }
  void SetAmount(std::int64_t coins) override { ShowAtOnce(coins); }
  void SetDisplayAmountWithTween(std::int64_t coins, double seconds);

 private:
  void Start() override;
};

}  // namespace Dervanto
