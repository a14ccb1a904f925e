/*
 * Runs two kinds of timed notice. ToastNotification counts down its own time and closes its
 * dialog, while ToastController fades a message and a queue of toasts with separate tweens, so
 * that neither waits for the other. Both ask StaysClear::FindsRoom, which also moves the toast,
 * and hold back while it says no. In the controller a toast goes from waitingToasts to shownToast
 * when its tween is built, and back to the front of the queue if its room goes.
 */
#include "framework/ui/Toasts.h"

#include "framework/core/Single.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/PSUIManager.h"
#include "framework/ui/StaysClear.h"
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
  // WaitsUnseen also places and hides the toast, so it has to run each frame until closing.
  // Returning before the subtraction keeps the time left: with 1.2 s to go, a wait of 3 s still
  // leaves 1.2 s.
  if (closing || WaitsUnseen()) return;
  displayTimer -= static_cast<float>(DeltaTime());
  if (displayTimer <= 0) TimeIsUp();
}

void ToastNotification::TimeIsUp() {
  // Set first, so that a later Update cannot close the dialog a second time.
  closing = true;
  CloseOwnDialog();
}

bool ToastNotification::WaitsUnseen() {
  auto* place = object().Get<StaysClear>();
  const bool waits = place && !place->FindsRoom();
  // Unseen, it takes no presses either, so that what it would lie over stays usable.
  if (waits != std::exchange(unseen_, waits)) {
    // Touched only when the answer changes. StaysClear::Arrange reads the alpha of 0 and leaves
    // off moving the toast, but FindsRoom goes on placing it, so new room is still noticed.
    auto& group = object().GetOrAdd<CanvasGroup>();
    group.alpha = waits ? 0 : 1;
    group.blocksRaycasts = !waits;
  }
  return waits;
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
  // The group takes presses until its fade-out ends, so the callback is taken out before the call:
  // a second press finds none, and a callback that calls ShowMessage can store a new one.
  if (const Callback callback = std::exchange(messageCloseCallback, {})) callback();
}

void ToastController::FadeMessage(bool in) {
  if (!messageGroup) return;
  const float alpha = in ? 1 : 0;
  messageTween = tween::Fade(*messageGroup, alpha, in ? fadeInTime : fadeOutTime).SetEase(Ease::Linear);
  // Input changes only once the fade is over, so a message cannot be pressed while it first fades
  // in.
  messageTween.OnComplete(Guard([this, alpha, in] {
    SetGroup(messageGroup, alpha, in);
    // A group cannot take input that a group above it refuses.
    if (object().Get<CanvasGroup>() != messageGroup.Get()) SetGroup(object().Get<CanvasGroup>(), 1, in);
  }));
}

void ToastController::ShowToast(const std::string& message, Callback onBegan, Callback onEnded) {
  ToastController* panel = Instance();
  if (!panel) return;
  // Even a toast that shows at once goes through the queue, as ShowNextToast takes from its front.
  // With nothing else waiting and room to stand in, it replaces a toast already on show without
  // waiting for its time to run out.
  panel->waitingToasts.push_back({message, std::move(onBegan), std::move(onEnded)});
  // Toasts already waiting wait for room, which the next frame looks for.
  if (panel->waitingToasts.size() == 1 && panel->ToastFindsRoom()) return panel->ShowNextToast();
  // Unseen, the line holds the words that it waits to show, so that it is measured as it will be.
  if (!panel->toastTween.IsActive()) ShowText(panel->toastText, panel->waitingToasts.front().message);
}

void ToastController::Update() {
  if (!toastTween.IsActive()) {
    if (!waitingToasts.empty() && ToastFindsRoom()) ShowNextToast();
  } else if (!ToastFindsRoom() && shownToast) {
    toastTween.Kill();
    SetGroup(toastGroup, 0, false);
    // A toast that had begun comes back with onBegan already emptied, so it is not announced
    // twice; onEnded stays for its full showing.
    waitingToasts.push_front(*std::exchange(shownToast, std::nullopt));
  }
}

bool ToastController::ToastFindsRoom() {
  StaysClear* place = toastGroup ? toastGroup->object().Get<StaysClear>() : nullptr;
  return !place || place->FindsRoom();
}

void ToastController::ShowNextToast() {
  // The toast before is finished whole, so that its fade-out cannot cut this one short.
  toastTween.Complete();
  Toast toast = std::move(waitingToasts.front());
  waitingToasts.pop_front();
  ShowText(toastText, toast.message);
  if (!toastGroup) return;

  CanvasGroup& group = *toastGroup;
  // With the default times this lasts 0.5 + 1.5 + 0.5 = 2.5 s.
  toastTween = Sequence(group)
                   .Append(tween::Fade(group, 1, fadeInTime).SetEase(Ease::Linear))
                   .AppendInterval(displayTime)
                   .Append(tween::Fade(group, 0, fadeOutTime).SetEase(Ease::Linear));
  toastTween.OnStart(Guard([this] {
    if (shownToast) {
      if (const Callback began = std::exchange(shownToast->onBegan, {})) began();
    }
  }));
  // shownToast is emptied before onEnded runs, so a callback that asks for another toast does not
  // find the ended one still held.
  toastTween.OnComplete(Guard([this] {
    if (const std::optional<Toast> ended = std::exchange(shownToast, std::nullopt); ended && ended->onEnded)
      ended->onEnded();
  }));
  shownToast = std::move(toast);
}

}  // namespace Dervanto
