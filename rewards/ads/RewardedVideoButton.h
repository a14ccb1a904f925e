// Coins for watching a video.
#pragma once

#include <optional>
#include <string>

#include "framework/core/Owed.h"
#include "framework/ui/PSDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "rewards/ads/AdManager.h"

namespace Dervanto {

inline constexpr char kVideoAwardDebt[] = "video_award";

// Registers the award's kind of debt; at install time.
void RegisterVideoAward();

// Hides its object from a player who has paid. The award is owed from the moment the advertisement service
// reports it, and the award dialog pays that debt when it closes, or when the game quits first; a kill in
// between leaves it to the next start.
class RewardedVideoButton : public Component {
 public:
  Handle<Label> amountText;  // May be none.
  std::string placement = AdManager::PlacementName::LOBBY;
  Template awardDialog;  // Carries a VideoAwardDialog. Without it nothing is paid.

  void WatchVideo();
  void WatchAnotherVideo();
  // Opens the award dialog, which pays what the reward owes; called without a debt, it owes one itself. A
  // button without an award dialog owes nothing, and pays outright what it was owed before losing it.
  virtual void GiveReward();

 protected:
  void Start() override;

 private:
  void Update() override;
  void Watch(const std::string& placementName);

  std::optional<DebtId> owed_;  // The reward's debt, handed to the next GiveReward.
};

class VideoAwardDialog : public DialogContent {
 public:
  Handle<Label> titleLabel;
  Handle<Label> summaryLabel;
  Handle<Button> watchAnotherButton;  // Bound by the button that opens the dialog; may be none.
  bool isClosing = false;
};

}  // namespace Dervanto
