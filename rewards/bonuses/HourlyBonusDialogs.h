// The dialogs of the hourly bonus: its reminder, and the offer to double it.
#pragma once

#include <optional>

#include "framework/core/Owed.h"
#include "framework/ui/PSDialog.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// Pays the configured amount, or twice that after a video. The timer has been restarted by the time it opens,
// so the plain amount is owed: the dialog pays it when the game quits, and a kill leaves it to the next
// start.
class DoubleBonusDialog : public DialogContent {
 public:
  Handle<Label> chipAmount;
  // The plain amount, owed by the collect that opened the dialog. One opened without it owes it when it
  // shows.
  DebtId debt = 0;

  virtual void OnCollect();
  virtual void OnDoubleBonus();
  virtual void OnDoubleBonusComplete();

 protected:
  void Start() override;

 private:
  void OnQuit() override;
  void PayAndClose(int times);

  bool paid_ = false;
  std::optional<DebtId> doubling_;  // Owed from the moment a video to double the bonus has been watched.
};

class BonusReadyDialog : public DialogContent {
 public:
  Handle<Label> description;

 private:
  void Start() override;
};

// Only marks a template.
class WatchVideoPromptDialog : public DialogContent {};

}  // namespace Dervanto
