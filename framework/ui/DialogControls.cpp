/*
 * Connects clicks, presses and hovering to the opening and closing of dialogs. Handlers first
 * check that they are enabled, that the event matches their trigger or that their dialog is there,
 * and otherwise return without effect.
 */
#include "framework/ui/DialogControls.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/GameSoundControl.h"
#include "framework/core/Notifications.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Animator.h"
#include "platform/ui/Controls.h"

namespace Dervanto {

void DialogButton::Start() { ListenToOwnButton(*this, &DialogButton::OnClick); }

void DialogButton::OnClick() {
  if (!dialog) return;
  // An empty name skips only the report; the dialog still opens.
  if (!placementName.empty()) Ventrik::LogDialogShow("dialog", placementName);
  OpenDialog(dialog, placementName);
}

void PSButtonAction::OnClick() { ActOn(PSButtonTrigger::OnClick); }

void PSButtonAction::OnPress(bool isPressed) {
  ActOn(isPressed ? PSButtonTrigger::OnPress : PSButtonTrigger::OnRelease);
}

void PSButtonAction::OnHover(bool isOver) {
  // Goes round ActOn, so hovering performs the action without the tap sound.
  if (enabled() && trigger == (isOver ? PSButtonTrigger::OnMouseOver : PSButtonTrigger::OnMouseOut))
    PerformAction();
}

void PSButtonAction::ActOn(PSButtonTrigger event) {
  if (!enabled() || trigger != event) return;
  EngineNotifications::RaiseSound("sndTap");
  PerformAction();
}

void PSButtonCloseDialog::Start() { ListenToOwnButton(*this, &PSButtonCloseDialog::OnClick); }

void PSButtonCloseDialog::OnClick() {
  if (std::exchange(closed, true) || !enabled() || trigger != Trigger::OnClick) return;
  GameSoundControl::PlayButtonClick();
  if (PSDialog* dialog = dialogToClose ? dialogToClose.Get() : object().GetInParents<PSDialog>())
    dialog->Close();
}

// Unlike a click, these events never look for a dialog among the parents: without dialogToClose
// they do nothing.
void PSButtonCloseDialog::CloseOn(Trigger event) {
  if (enabled() && trigger == event && dialogToClose) dialogToClose->Close();
}

void PSDismissDialogOnTap::OnClick() {
  if (!Dialog) return;
  // Reading the flag also clears it, so with isStrict a drag spoils one tap and the next one
  // closes the dialog.
  const bool dragged = std::exchange(isNeutralized, false);
  if (!(isStrict && dragged)) Dialog->Close();
}

void PSAnimateDialogOnTap::OnClick() {
  if (!Dialog) return;
  if (auto* animator = Dialog->object().Get<Animator>()) animator->Play(Dialog->dialogIdentifier + "_Out");
}

}  // namespace Dervanto
