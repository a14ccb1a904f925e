/*
 * Queues achievement toasts and shows them one by one. Update opens the next when none is marked
 * as open, fills it and ties its click and close callbacks back to the queue. The toast slides in
 * at its start, slides out after a press or when its time is up, and closes its dialog when that
 * slide ends.
 */
#include "rewards/progress/AchievementToasts.h"

#include "framework/ui/PSUIManager.h"

namespace Dervanto {
namespace {

// On its way in and out the toast dips below its resting place.
constexpr float kDip = -16;
constexpr double kLongSlide = 0.4;
constexpr double kShortSlide = 0.35;

}  // namespace

void AchievementToastDialog::Start() {
  // A toast told to close before its start must not slide back in.
  if (!contentTransform || closing) return;
  contentTransform->transform.anchoredPosition = defaultAnchorPosition;
  SlideTo(0, kLongSlide, kShortSlide);
}

void AchievementToastDialog::SlideTo(float y, double secondsToDip, double secondsFromDip) {
  Object& content = *contentTransform;
  const float x = content.transform.anchoredPosition.x;
  // Ends a slide still under way, so a Close during the way in leaves from wherever the toast is.
  slide_.Kill();
  slide_ = Sequence(*this)
               .Append(tween::MoveAnchored(content, {x, kDip}, secondsToDip))
               .Append(tween::MoveAnchored(content, {x, y}, secondsFromDip));
}

void AchievementToastDialog::Close() {
  if (!contentTransform || std::exchange(closing, true)) return;
  SlideTo(defaultAnchorPosition.y, kShortSlide, kLongSlide);
  slide_.OnComplete([this] { CloseOwnDialog(); });
}

void AchievementToastDialog::SetBadge(const Sprite& badge) {
  if (badgeImage) badgeImage->sprite = badge;
}

void AchievementToastDialog::OnClick() {
  // Emptied before the call, so a second press does nothing. A toast without a callback does not
  // close on a press.
  const Callback action = std::exchange(onClick, {});
  if (!action) return;
  action();
  Close();
}

void AdvancedToastNotificationManager::ShowToastNotification(Sprite badge, std::string title,
                                                             std::string message, Callback onClick) {
  toastQueue.push_back({std::move(badge), std::move(title), std::move(message), std::move(onClick)});
}

void AdvancedToastNotificationManager::Update() {
  if (toastQueue.empty() || dialogOpen || !dialog) return;
  const ToastData next = std::move(toastQueue.front());
  toastQueue.pop_front();

  PSDialog* opened = OpenDialog(dialog, kGameScreenPlacement);
  auto* toast = opened ? opened->object().Get<AchievementToastDialog>() : nullptr;
  // The entry has left the queue and dialogOpen is still false, so the next update tries the one
  // after it.
  if (!toast) return;
  toast->SetBadge(next.sprite);
  toast->SetTitle(next.title);
  toast->SetMessage(next.message);
  toast->SetDisplayTime(displayTime);
  toast->SetCallback(Guard([this, callback = next.callback] { OnToastClick(callback); }));
  opened->SetCloseDelegate(Guard([this] { OnToastClose(); }));
  dialogOpen = true;
}

void AdvancedToastNotificationManager::OnToastClick(const Callback& callback) {
  toastQueue.clear();
  dialogOpen = false;
  if (callback) callback();
}

}  // namespace Dervanto
