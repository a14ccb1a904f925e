#include "rewards/ads/RewardedVideoButton.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/PSPlayer.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Text.h"
#include "rewards/OwedOnClose.h"

namespace Dervanto {
namespace {

constexpr std::int64_t kAmount = AppSpecificConstants::VideoBonusAmount;

}  // namespace

void RegisterVideoAward() { RegisterDebtKind({kVideoAwardDebt, "Video award", kAmount}); }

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
  auto* ads = AdManager::Instance();
  if (!ads) return;
  // A button without an award dialog gives no award, and so never owes one: a debt owed and then forgotten
  // in a second commit would be paid by the next start after a kill between the two.
  if (!awardDialog) return ads->ShowRewarded(placementName, [] {});
  const auto debt = std::make_shared<std::optional<DebtId>>();
  ads->ShowRewarded(
      placementName,
      [button = Handle(this), debt] {
        if (!*debt) *debt = OweWithoutMark(kVideoAwardDebt, kAmount);
        // A button that lies in a dialog may be gone before its coins are due; they are then paid outright.
        if (!button) return (void)PayDebt(**debt);
        button->owed_ = *debt;
        button->GiveReward();
      },
      [debt] { *debt = OweWithoutMark(kVideoAwardDebt, kAmount); });
}

void RewardedVideoButton::GiveReward() {
  // Without an award dialog there is no award, unless one was earned and owed already.
  if (!awardDialog && !owed_) return;
  const DebtId debt = owed_ ? *std::exchange(owed_, std::nullopt) : OweWithoutMark(kVideoAwardDebt, kAmount);
  // One whose dialog can't open now still pays what was earned.
  PSDialog* dialog = awardDialog ? OpenDialog(awardDialog, "Lobby") : nullptr;
  if (!dialog) return (void)PayDebt(debt);
  if (auto* award = dialog->object().Get<VideoAwardDialog>()) {
    ShowText(award->summaryLabel, fmt::format("You earned {} coins", kAmount));
    if (award->watchAnotherButton)
      award->watchAnotherButton->OnPress(*this, &RewardedVideoButton::WatchAnotherVideo);
  }
  PayOnCloseOrQuitUnlessKilled(*dialog, [debt] { PayDebt(debt); });
}

}  // namespace Dervanto
