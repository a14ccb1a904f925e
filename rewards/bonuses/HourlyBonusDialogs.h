// The dialogs of the hourly bonus: its reminder, and the offer to double it.
#pragma once

#include "framework/ui/PSDialog.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// Pays the configured amount, or twice that after a video. The timer has been restarted by the time it opens,
// so it pays the plain amount as well when the game quits.
class DoubleBonusDialog : public DialogContent {
 public:
  Handle<Label> chipAmount;

  virtual void OnCollect();
  virtual void OnDoubleBonus();
  virtual void OnDoubleBonusComplete();

 protected:
  void Start() override;

 private:
  void OnQuit() override;
  void PayAndClose(int times);

  bool paid_ = false;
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
