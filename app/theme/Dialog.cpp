/*
 * Turns a template's root into a dialog and lets theme buttons open or close one, by adding the
 * framework's dialog components to them.
 */
#include "app/theme/Dialog.h"

namespace theme {
namespace {

constexpr float kTransitionSeconds = 0.25f;

}  // namespace

Dervanto::PSDialog& MakeDialog(Object& root) {
  // GetOrAdd keeps a root that already has a PSDialog from getting a second one; its settings are
  // overwritten instead.
  auto& dialog = Place(root, Fill()).GetOrAdd<Dervanto::PSDialog>();
  dialog.overrideDefaultOpenTransitionSettings = dialog.overrideDefaultCloseTransitionSettings = true;
  dialog.openDuration = dialog.closeDuration = kTransitionSeconds;
  // These bend the time of a zoom that eases out by itself.
  dialog.openEaseType = Ease::Linear;
  dialog.closeEaseType = Ease::InQuad;
  return dialog;
}

Object& DialogPanel(Object& root, std::string title, Vec2 size) {
  MakeDialog(root);
  return Frame(root, std::move(title), size);
}

Button& CloseButton(Object& panel) { return ClosesDialog(CornerButton(panel)); }

Button& OkButton(Object& panel, std::string text) {
  return ClosesDialog(MainButton(panel, "Ok", std::move(text), AtFoot()));
}

Button& ClosesDialog(Button& button) {
  button.sound.clear();  // The closing behaviour plays the click.
  button.object().Add<Dervanto::PSButtonCloseDialog>();
  return button;
}

Button& OpensDialog(Button& button, std::string templateName, std::string placement) {
  // Add makes a new opener at each call, so call this once for a button.
  auto& opener = button.object().Add<Dervanto::DialogButton>();
  opener.dialog = Template::Named(std::move(templateName));
  opener.placementName = std::move(placement);
  return button;
}

}  // namespace theme
