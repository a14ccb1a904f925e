#include "rewards/ads/RewardedVideoButton.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/PSPlayer.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Text.h"
#include "rewards/OwedOnClose.h"

namespace Dervanto {
namespace {

constexpr std::int64_t kAmount = AppSpecificConstants::VideoBonusAmount;

}  // namespace

void RewardedVideoButton::Start() {
  ShowText(amountText, FormatGrouped(kAmount));
  Update();
}

void RewardedVideoButton::Update() {
  if (PSPlayer::Instance().IsPayer()) object().SetActive(false);
}

void RewardedVideoButton::WatchVideo() {
  Watch(placement.empty() ? AdManager::PlacementName::LOBBY : placement);
}

void RewardedVideoButton::WatchAnotherVideo() { Watch(AdManager::PlacementName::LOBBY_WATCH_ANOTHER); }

void RewardedVideoButton::Watch(const std::string& placementName) {
  if (auto* ads = AdManager::Instance())
    ads->ShowRewarded(placementName, StepOrPay(&RewardedVideoButton::GiveReward));
}

Callback RewardedVideoButton::StepOrPay(void (RewardedVideoButton::*step)()) {
  return [button = Handle(this), step] { button ? (*button.*step)() : CreditCoins(kAmount); };
}

void RewardedVideoButton::GiveReward() {
  PSDialog* dialog = awardDialog ? OpenDialog(awardDialog, "Lobby") : nullptr;
  if (!dialog) return;
  if (auto* award = dialog->object().Get<VideoAwardDialog>()) {
    ShowText(award->summaryLabel, fmt::format("You earned {} coins", kAmount));
    if (award->watchAnotherButton)
      award->watchAnotherButton->OnPress(*this, &RewardedVideoButton::WatchAnotherVideo);
  }
  PayOnCloseOrQuit(*dialog, StepOrPay(&RewardedVideoButton::onRewardClose));
}

void RewardedVideoButton::onRewardClose() { CreditCoins(kAmount); }

}  // namespace Dervanto
