/*
 * Passes requests from a dialog's content up to the PSDialog above it, and from there to the
 * dialog manager, which does the closing; where either is absent, nothing happens.
 */
#include "framework/ui/PSDialog.h"

#include "framework/ui/PSUIManager.h"

namespace Dervanto {

void PSDialog::Close() {
  if (PSUIManager* manager = PSUIManager::Instance()) manager->CloseDialog(this);
}

std::string DialogContent::PlacementName() const {
  const PSDialog* dialog = OwnDialog();
  return dialog ? dialog->placementName : "";
}

void DialogContent::CloseOwnDialog() {
  if (PSDialog* dialog = OwnDialog()) dialog->Close();
}

void DialogContent::SetCloseDelegate(std::function<void()> callback) {
  if (PSDialog* dialog = OwnDialog()) dialog->SetCloseDelegate(std::move(callback));
}

}  // namespace Dervanto
