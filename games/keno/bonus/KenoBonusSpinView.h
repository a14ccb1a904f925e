// The panel of a running bonus: what it has collected, and the free rounds left.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class KenoBonusSpinView : public Component {
 public:
  Handle<Label> totalWonText;
  Handle<Label> spinsLeftText;

  void SetTotalWon(int totalWon) { totalWonText->SetText(std::to_string(totalWon)); }
  void SetSpinsLeft(int spinsLeft) { spinsLeftText->SetText(std::to_string(spinsLeft)); }
};

}  // namespace Dervanto
