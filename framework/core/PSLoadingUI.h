// The loading screen's texts: a random tip, and "Loading" with its growing dots.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Dervanto.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class PSLoadingUI : public Component {
 public:
  Handle<Label> loadingText;  // Starts as "Loading".
  Handle<Label> loadingTip;   // May be none.
  float incrementTime = 0.75f;
  std::vector<std::string> tips{
      "Click on the Bet Amount to Change Denominations",
      "You Can Deal Cards at 4 Different Speeds",
      "Play Each Day to Earn Bigger Daily Bonuses",
      "Login with Facebook to See Your Stats",
  };

  // For a loading screen that shows progress; this one does not.
  Handle<Object> progressBar;
  Handle<Object> background;
  Handle<Object> tip;
  int Amount = 0;
  virtual int tweenedAmount() const { return Amount; }
  virtual void SetTweenedAmount(int amount) { Amount = amount; }
  virtual void SetDisplayAmount(int /*changedAmount*/, float /*duration*/) {}
  virtual void SetAmount(int changedAmount) { SetTweenedAmount(changedAmount); }

 private:
  void OnEnable() override;
  void Update() override;

  double flashMessageTimer_ = 0;
  int count_ = 0;
};

}  // namespace Dervanto
