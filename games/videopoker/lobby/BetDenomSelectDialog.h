// Chooses the bet per credit. Whoever opens it reads the bet again when it closes.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ui/PSDialog.h"
#include "platform/ui/Controls.h"

namespace Dervanto {

class BetDenomSelectDialog : public DialogContent {
 public:
  std::vector<Handle<Button>> amountButtons;
  // The coins per credit of each button that is present. One is disabled when the balance is below its value.
  std::vector<std::int64_t> amountButtonValues;
  Handle<Object> currentMark;  // Optional; moved onto the button of the present bet.

  void setBetCents(int amount);
  void setBetDollars(int amount);

 private:
  void Start() override;
  void Choose(std::int64_t coins);
};

}  // namespace Dervanto
