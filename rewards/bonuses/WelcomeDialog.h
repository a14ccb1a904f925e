// The gift of a player's first visit. It is never offered again, so it is paid as well when the game quits.
#pragma once

#include "framework/ui/PSDialog.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class WelcomeDialog : public DialogContent {
 public:
  Handle<Label> amountLabel;
  Handle<Label> welcomeTitle;

  // Pays once, and closes the dialog.
  virtual void OnCollect();
  // What follows the gift is up to whoever opened the dialog.
  virtual void OnClose() {}

 protected:
  void Start() override;

 private:
  void OnQuit() override { Pay(); }
  // False when it has paid already.
  bool Pay();

  bool paid_ = false;
};

}  // namespace Dervanto
