// Tells the player at once when the game can't be saved, and stops play until it can. A round played on a
// store that refuses writes would be lost at the quit, so while a flush has failed the notice covers the
// whole window above every dialog, no stake is taken (StoreRefusesWrites) and nothing decided is shown
// (WhenSaved). It retries the flush every few seconds and at the press of its button, and the engine goes on
// retrying while the game is paused (Engine::Idle); the first flush that succeeds stores everything kept
// meanwhile, so nothing is lost, and the notice goes. A press whose retry fails says so for a moment.
#pragma once

#include <optional>
#include <string>

#include "framework/core/Dervanto.h"
#include "platform/ui/Controls.h"

namespace Dervanto {

class SaveFailureNotice : public Component {
 public:
  Handle<Object> notice;  // Inactive while saving works; it blocks every press beneath it.
  Handle<Label> reasonLabel;
  Handle<Button> retryButton;
  float retrySeconds = 3;   // In real time.
  float answerSeconds = 2;  // How long a press that did not save says so.

  // What the notice says for the store's latest failure, and in answer to the presses that did not mend it,
  // counted while the answer shows, so that each press changes what the notice says.
  static std::string Explain();
  static std::string StillNotSaved(int presses = 1);
  // True when everything is stored now.
  bool Retry();
  // The button's retry.
  void TryAgain();

 private:
  void OnCreate() override;
  void Update() override;
  void Show(bool failing);

  double nextRetry_ = 0;
  std::optional<double> answerEnds_;
  int failedPresses_ = 0;
  bool shown_ = false;
};

}  // namespace Dervanto
