// Tells the player at once when the game can't be saved, and stops play until it can. A round played on a
// store that refuses writes would be lost at the quit, so while a flush has failed the notice covers the
// whole window above every dialog, no stake is taken (StoreRefusesWrites) and nothing decided is shown
// (WhenSaved). It retries the flush every few seconds and at the press of its button; the first flush that
// succeeds stores everything kept meanwhile, so nothing is lost, and the notice goes.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Controls.h"

namespace Dervanto {

class SaveFailureNotice : public Component {
 public:
  Handle<Object> notice;  // Inactive while saving works; it blocks every press beneath it.
  Handle<Label> reasonLabel;
  Handle<Button> retryButton;
  float retrySeconds = 3;  // In real time, so that a paused game retries too.

  // What the notice says for the store's latest failure.
  static std::string Explain();
  void Retry();

 private:
  void OnCreate() override;
  void Update() override;
  void Show(bool failing);

  double nextRetry_ = 0;
  bool shown_ = false;
};

}  // namespace Dervanto
