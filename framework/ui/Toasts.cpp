#include "framework/ui/Toasts.h"

#include "framework/core/Single.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Clock.h"

namespace Dervanto {
namespace {

constexpr float kToastSeconds = 4;

void SetGroup(const Handle<CanvasGroup>& group, float alpha, bool takesInput) {
  if (!group) return;
  group->alpha = alpha;
  group->interactable = group->blocksRaycasts = takesInput;
}

}  // namespace

void ToastNotification::SetTitle(const std::string& value) { ShowText(titleLabel, value); }

void ToastNotification::SetMessage(const std::string& value) { ShowText(messageLabel, value); }

void ToastNotification::Update() {
  if (closing) return;
  displayTimer -= static_cast<float>(DeltaTime());
  if (displayTimer > 0) return;
  closing = true;
  CloseOwnDialog();
}

ToastNotificationManager* ToastNotificationManager::Instance() {
  return Single<ToastNotificationManager>::Find(
      "ToastNotificationManager must be attached to a screen object of the scene");
}

void ToastNotificationManager::ShowToastNotification(const std::string& title, const std::string& message,
                                                     const std::string& /*clickAction*/) {
  auto* toast = OpenCustomDialog<ToastNotification>(kGameScreenPlacement);
  if (!toast)
    return LogWarning("No custom dialog carries a ToastNotification, so \"{}\" is not shown", title);
  toast->SetMessage(message);
  toast->SetTitle(title);
  toast->SetDisplayTime(kToastSeconds);
}

ToastController* ToastController::Instance() { return Single<ToastController>::Get(); }

void ToastController::OnCreate() { Single<ToastController>::Replace(*this); }

void ToastController::Start() {
  SetGroup(object().Get<CanvasGroup>(), 1, false);
  SetGroup(messageGroup, 0, false);
  for (const Handle<Label>& label : {messageHeadingText, messageBodyText}) ShowText(label, "");
  // A toast may come before the panel's first frame, as the start's "Credited: ..." does.
  if (!toastTween.IsActive()) {
    SetGroup(toastGroup, 0, false);
    ShowText(toastText, "");
  }
  if (messageConfirmButton) messageConfirmButton->OnPress(*this, &ToastController::Confirm);
}

void ToastController::ShowMessage(const std::string& heading, const std::string& message, Callback onClose) {
  ToastController* panel = Instance();
  if (!panel) return;
  panel->messageTween.Complete();
  ShowText(panel->messageHeadingText, heading);
  ShowText(panel->messageBodyText, message);
  panel->FadeMessage(true);
  panel->messageCloseCallback = std::move(onClose);
}

void ToastController::Confirm() {
  messageTween.Kill();
  FadeMessage(false);
  if (const Callback callback = std::exchange(messageCloseCallback, {})) callback();
}

void ToastController::FadeMessage(bool in) {
  if (!messageGroup) return;
  const float alpha = in ? 1 : 0;
  messageTween = tween::Fade(*messageGroup, alpha, in ? fadeInTime : fadeOutTime).SetEase(Ease::Linear);
  messageTween.OnComplete(Guard([this, alpha, in] {
    SetGroup(messageGroup, alpha, in);
    // A group cannot take input that a group above it refuses.
    if (object().Get<CanvasGroup>() != messageGroup.Get()) SetGroup(object().Get<CanvasGroup>(), 1, in);
  }));
}

void ToastController::ShowToast(const std::string& message, Callback onBegan, Callback onEnded) {
  ToastController* panel = Instance();
  if (!panel) return;
  // The toast before is finished whole, so that its fade-out cannot cut this one short.
  panel->toastTween.Complete();
  ShowText(panel->toastText, message);
  if (!panel->toastGroup) return;

  CanvasGroup& group = *panel->toastGroup;
  panel->toastTween = Sequence(group)
                          .Append(tween::Fade(group, 1, panel->fadeInTime).SetEase(Ease::Linear))
                          .AppendInterval(panel->displayTime)
                          .Append(tween::Fade(group, 0, panel->fadeOutTime).SetEase(Ease::Linear));
  if (onBegan) panel->toastTween.OnStart(std::move(onBegan));
  if (onEnded) panel->toastTween.OnComplete(std::move(onEnded));
}

}  // namespace Dervanto
