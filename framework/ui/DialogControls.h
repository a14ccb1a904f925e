// Small behaviours that open and close dialogs.
#pragma once

#include <string>

#include "framework/ui/PSDialog.h"
#include "platform/engine/Template.h"
#include "platform/ui/Pointer.h"

namespace Dervanto {

// Opens a dialog when the button on its object is clicked.
class DialogButton : public Component {
 public:
  Template dialog;
  std::string placementName = "default";  // Reported to analytics unless empty.

 protected:
  void Start() override;

 private:
  void OnClick();
};

enum class PSButtonTrigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4 };

// Base of a button that acts on one kind of pointer event. The template wires its three handlers, to a Button
// or to PointerEvents.
class PSButtonAction : public Component {
 public:
  PSButtonTrigger trigger = PSButtonTrigger::OnClick;

  void OnClick();
  void OnPress(bool isPressed);
  void OnHover(bool isOver);
  virtual void PerformAction() {}

 private:
  void ActOn(PSButtonTrigger event);
};

// Closes a dialog. It listens to the button on its object, and acts on the first click only.
class PSButtonCloseDialog : public Component {
 public:
  using Trigger = PSButtonTrigger;

  Handle<PSDialog> dialogToClose;  // When unset, a click closes the dialog that the button is in.
  Trigger trigger = Trigger::OnClick;
  bool closed = false;

  void OnClick();
  void OnPress(bool isPressed) { CloseOn(isPressed ? Trigger::OnPress : Trigger::OnRelease); }
  void OnHover(bool isOver) { CloseOn(isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut); }

 private:
  void Start() override;
  void CloseOn(Trigger event);
};

// Makes its object an area that closes a dialog when tapped.
class PSDismissDialogOnTap : public PointerHandler {
 public:
  Handle<PSDialog> Dialog;
  bool isStrict = false;  // Ignores a tap that ends a drag.

  void OnClick();
  void OnDrag() { isNeutralized = true; }

 private:
  void OnPointerClick(const PointerEvent&) override { OnClick(); }
  bool WantsDrags() const override { return true; }
  void OnDrag(const PointerEvent&) override { OnDrag(); }

  bool isNeutralized = false;
};

// Plays a dialog's closing clip; the template wires OnClick.
class PSAnimateDialogOnTap : public Component {
 public:
  Handle<PSDialog> Dialog;

  void OnClick();

 private:
  void Start() override { SetEnabled(false); }
};

}  // namespace Dervanto
