// Coins for watching a video, and the other prompts for a player who runs low.
#pragma once

#include <string>

#include "framework/ui/PSDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "rewards/ads/AdManager.h"
#include "rewards/store/Catalog.h"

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

// What the games open when the player cannot pay a bet. It reports each showing.
class OutOfCoinsDialog : public DialogContent {
 public:
  // Purchases are credited by the purchase manager.
  void OnPurchaseComplete(const StoreProduct& /*product*/) {}
  void OnPurchaseFailed(const StoreProduct* /*product*/, PurchaseFailure /*reason*/) {}

 private:
  void Start() override;
};

// The game has no offer wall for this button to show.
class FreeCreditsButton : public Component {
 public:
  void ShowOfferWall() {}
};

}  // namespace Dervanto
