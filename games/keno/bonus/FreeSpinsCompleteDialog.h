// The summary at the end of free spins. No keno round opens it: the bonus shows its total on the table.
#pragma once

#include "framework/core/Notifications.h"
#include "framework/ui/PSDialog.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class FreeSpinsCompleteDialog : public DialogContent {
 public:
  Handle<Label> TitleLabel;

  static Handle<PSDialog>& dialog() { return PerGame<Shared>().dialog; }

  static void HookEngineEvent() {
    EngineNotifications::UIOpenFreeSpinsCompleteDialog().Subscribe(&FreeSpinsCompleteDialogShow);
  }
  static void FreeSpinsCompleteDialogShow(int /*totalWon*/) { LogInfo("oFreeSpinsCompleteDialogShow"); }

 private:
  struct Shared {
    Handle<PSDialog> dialog;
  };
};

}  // namespace Dervanto
