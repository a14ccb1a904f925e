// One spin of the daily wheel, counted up with the bonuses for friends and for the streak, and collected
// once. The stop stores the result and marks the day's spin as used, in one flush; the collect pays the
// result and forgets it, in another. A dialog that opens while a result waits shows it to collect, whatever
// ended the run that spun it.
#pragma once

#include <cstdint>

#include "framework/ui/PSDialog.h"
#include "framework/ui/WheelBonusCore.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "rewards/bonuses/DailyBonusResult.h"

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
  void OnQuit() override;
  void SetButtonsInteractable(bool interactable);
  void ShowResult(const DailyBonusResult& result);
  void PlayBreakdown(const DailyBonusResult& result);
  // False when it has paid already.
  bool PayAndClose(int times);

  std::int64_t resultTotal = 0;
  bool spun = false;
  bool paid_ = false;
};

}  // namespace Dervanto
