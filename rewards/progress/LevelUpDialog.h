// The dialog that pays for reaching a level.
#pragma once

#include <cstdint>
#include "framework/ui/PSDialog.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// Shows the payout of the level that the player has on its first frame.
class LevelUpDialog : public DialogContent {
 public:
  // Any of these may be none.
  Handle<Label> reward;
  Handle<Label> levelNumber;
  Handle<Object> TutorialMessage;  // Shown at the first level-up only.
  std::int64_t rewardAmount = 0;

  // Pays, once. The template closes the dialog.
  virtual void OnOkClick();

 protected:
  void Start() override;

 private:
  bool paid_ = false;
};

}  // namespace Dervanto
