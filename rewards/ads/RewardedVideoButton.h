// Coins for watching a video.
#pragma once

#include <string>

#include "framework/ui/PSDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "rewards/ads/AdManager.h"

namespace Dervanto {

// Hides its object from a player who has paid.
class RewardedVideoButton : public Component {
 public:
  Handle<Label> amountText;  // May be none.
  std::string placement = AdManager::PlacementName::LOBBY;
  Template awardDialog;  // Carries a VideoAwardDialog. Without it nothing is paid.

  void WatchVideo();
  void WatchAnotherVideo();
  // Opens the award dialog. The coins follow when that closes, or when the game quits first.
  virtual void GiveReward();
  virtual void onRewardClose();

 protected:
  void Start() override;

 private:
  void Update() override;
  void Watch(const std::string& placementName);
  // A button that lies in a dialog may be gone before its coins are due; they are then paid outright.
  Callback StepOrPay(void (RewardedVideoButton::*step)());
};

class VideoAwardDialog : public DialogContent {
 public:
  Handle<Label> titleLabel;
  Handle<Label> summaryLabel;
  Handle<Button> watchAnotherButton;  // Bound by the button that opens the dialog; may be none.
  bool isClosing = false;
};

}  // namespace Dervanto
