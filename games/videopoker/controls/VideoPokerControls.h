// The buttons that video poker and keno share. Each press raises one event on GameNotifications; the screen
// that is listening decides what it means, and which buttons are enabled.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Controls.h"

namespace Dervanto {

class VideoPokerBetControl : public Component {
 public:
  void OnBet1();
  void OnBet5();
  void OnChangeBet();
};

class VideoPokerDealButton : public Component {
 public:
  // The table shows one of these two beside the deal button.
  Handle<Button> doubleButton;
  Handle<Button> buyCreditsButton;

  void OnDealClick();
};

class VideoPokerDoubleButton : public Component {
 public:
  void OnClick();
};

class VideoPokerMenuButton : public Component {
 public:
  void OnMenuClick();
};

}  // namespace Dervanto
