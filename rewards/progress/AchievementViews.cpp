/*
 * Builds the achievement list from the manager and shows how many payouts wait. At its start the
 * dialog makes one row for each goal, fills in its texts, badge and bar, and ties its collect
 * button, by identifier, to the manager's CollectPayout. The buttons open a list and count again
 * when it closes; in between they keep showing the count they last read.
 */
#include "rewards/progress/AchievementViews.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/GameSoundControl.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Text.h"
#include "platform/ui/Layout.h"
#include "rewards/progress/AchievementManager.h"

namespace Dervanto {
namespace {

constexpr std::size_t kRowsWithoutScrolling = 2;

int UncollectedCount() {
  const AchievementManager* manager = AchievementManager::Instance();
  return manager ? manager->GetUncollectedCount() : 0;
}

}  // namespace

// Changes only the look of the row; the payout comes from the listener that the dialog sets.
void AchievementsListItem::OnCollect() {
  collectedImage->object().SetActive(true);
  collectButton->object().SetActive(false);
}

void AchievementsListItem::SetAchievementCompletionStatus(bool complete, bool collected) {
  LogInfo("SetAchievementComplete {} {}", FormatBool(complete), FormatBool(collected));
  achievementComplete = complete;
  if (complete && !collected) LogInfo("trying to set the button active");
  // An incomplete goal shows neither of the two. A complete one shows the button until it is
  // collected, and the image from then on.
  collectButton->object().SetActive(complete && !collected);
  collectedImage->object().SetActive(complete && collected);
  // Only hides the text: a later call with an incomplete goal does not bring it back.
  if (complete) achievementProgress->object().SetActive(false);
}

void AchievementsDialog::Start() {
  const AchievementManager* manager = AchievementManager::Instance();
  if (!manager) return;
  const auto achievements = manager->GetAchievements();
  for (const auto& data : achievements) {
    LogInfo("Add Achievement {}", data.identifier);
    AddAchievementListItem(data.name, data.description, fmt::format("{}", data.payout.quantity),
                           fmt::format("{}/{}", manager->GetProgressSteps(data.identifier), data.requirement),
                           data.identifier);
  }

  Object& content = *scrollViewContent;
  const float rowHeight = Handle(content.Get<GridLayout>())->cellSize.y;
  // Measured after the rows are in, with half a row to spare: 3 children at a cell height of 100
  // make 350. The width stays as it is.
  content.SetSize({content.Size().x, (static_cast<float>(content.ChildCount()) + 0.5f) * rowHeight});
  scrollView->object().SetActive(true);
  scrollView->vertical = achievements.size() > kRowsWithoutScrolling;
}

void AchievementsDialog::AddAchievementListItem(const std::string& name, const std::string& description,
                                                const std::string& payout, const std::string& progress,
                                                const std::string& identifier) {
  const Handle manager(AchievementManager::Instance());
  const Handle row(achievementCell.Instantiate(*scrollViewContent).Get<AchievementsListItem>());
  row->SetAchievementName(name);
  row->SetAchievementDescription(description);
  row->SetAchievementPayout(payout);
  row->SetAchievementProgress(progress);
  row->SetAchievementIdentifier(identifier);
  // Captures a copy of the identifier, because the parameter refers to an entry of a list that is
  // gone once Start returns.
  row->SetCollectListener(Guard([this, identifier] { CollectAchievementPayout(identifier); }));
  row->SetAchievementCompletionStatus(manager->IsComplete(identifier),
                                      manager->IsPayoutCollected(identifier));
  // A manager without badges gives an empty sprite, and the row then keeps the picture from its
  // template.
  if (const Sprite badge = manager->GetBadge(identifier); badge && row->badgeImage)
    row->badgeImage->sprite = badge;
  if (row->progressBar)
    row->progressBar->SetValue(static_cast<float>(manager->GetProgressPercent(identifier)));
}

void AchievementsDialog::CollectAchievementPayout(const std::string& identifier) {
  if (AchievementManager* manager = AchievementManager::Instance()) manager->CollectPayout(identifier);
}

void AchievementsButton::UpdateBadge() {
  const int count = UncollectedCount();
  // At 0 the label keeps its old number, and the badge is hidden instead.
  if (count > 0) ShowText(countLabel, std::to_string(count));
  if (badge) badge->object().SetActive(count > 0);
}

void AchievementsButton::OnTouch() {
  LogInfo("Touch Achievements. Try and open");
  // Payouts may have been collected while the list was open, so the count is read again when it
  // closes.
  const auto closed = Guard([this] {
    LogInfo("achievements dialog closed");
    UpdateBadge();
  });
  OpenCustomDialog<AchievementsDialog>("game_screen_menu", closed);
}

void AdvancedAchievementButton::UpdateBadge() {
  const int count = UncollectedCount();
  // Writes a count of 0 too, unlike AchievementsButton, and then hides the badges.
  ShowText(badgeText, std::to_string(count));
  for (const Handle<Label>& label : additionalBadgeTexts) ShowText(label, std::to_string(count));
  ShowObject(badgeTransform, count > 0);
  for (const Handle<Object>& badge : additionalBadgeTransforms) ShowObject(badge, count > 0);
}

void AdvancedAchievementButton::OnClick() {
  if (dialog) {
    if (!location.empty()) Ventrik::LogDialogClick("dialog", location);
    OpenDialog(dialog, "acheivement_button", Guard([this] { UpdateBadge(); }));
  }
  // Plays even when no dialog is set and nothing opens.
  GameSoundControl::PlayButtonClick();
}

}  // namespace Dervanto
