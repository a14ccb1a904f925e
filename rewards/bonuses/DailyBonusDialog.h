// One spin of the daily wheel, counted up with the bonuses for friends and for the streak, and collected
// once. Nothing is stored before the collect.
#pragma once

#include <cstdint>

#include "framework/ui/PSDialog.h"
#include "framework/ui/WheelBonusCore.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class DailyBonusDialog : public DialogContent {
 public:
  Handle<WheelBonusCore> wheel;
  Handle<Object> idleControls;  // Shown until the spin, with the only way out that does not collect.
  Handle<Object> spinControls;  // Shown while the wheel turns. Both may be none.
  Handle<Object> resultWindow;
  Handle<Object> totalWindow;
  Handle<Image> PopupLayer;  // Darkens what is behind the total; may be none.
  // Each counts up from the number that it shows.
  Handle<Label> spinValue;
  Handle<Label> friendValue;
  Handle<Label> loyaltyValue;
  Handle<Label> totalValue;
  Handle<Button> collectButton;        // Alone, when there is no video to double the bonus with;
  Handle<Button> normalCollectButton;  // otherwise these two.
  Handle<Button> doubleButton;

  virtual void OnSpin();
  virtual Routine SpinAndStop();
  virtual void OnStop() { wheel->Stop(); }
  virtual void SpinComplete(std::int64_t spinResult);
  virtual void OnCollect();
  virtual void OnDoubleBonus();
  virtual void OnDoubleBonusComplete() { PayAndClose(2); }

 protected:
  void Start() override;

 private:
  void SetButtonsInteractable(bool interactable);
  void PlayBreakdown(std::int64_t spinResult, std::int64_t friendBonus, std::int64_t streakBonus);
  // False when it has paid already.
  bool PayAndClose(int times);

  std::int64_t resultTotal = 0;
  bool spun = false;
  bool paid_ = false;
};

}  // namespace Dervanto
