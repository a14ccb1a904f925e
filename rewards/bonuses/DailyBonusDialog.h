// One spin of the daily wheel, counted up with the bonuses for friends and for the streak, and collected
// once. The Spin press draws the wedge and stores the result with what marks the day's spin as used, in one
// flush, and the wheel moves only once that is stored; the collect pays the result and forgets it, in
// another. A dialog that opens while a result waits shows the wheel at rest on its wedge and the result to
// collect, whatever ended the run that spun it.
#pragma once

#include <cstdint>
#include <optional>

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
  Handle<Object> doubledMark;  // Says that a video has doubled the total; may be none.

  virtual void OnSpin();
  virtual Routine SpinAndStop();
  virtual void OnStop();
  virtual void SpinComplete(std::int64_t spinResult);
  virtual void OnCollect();
  virtual void OnDoubleBonus();
  virtual void OnDoubleBonusComplete() { PayAndClose(true); }

 protected:
  void Start() override;

 private:
  void OnQuit() override;
  void SetButtonsInteractable(bool interactable);
  void ShowResult(const DailyBonusResult& result);
  // COLLECT alone, or with DOUBLE IT while a video can double the result.
  void OfferCollect();
  void PlayBreakdown(const DailyBonusResult& result);
  // What it paid; none when it had paid already, or found nothing to pay.
  std::optional<DailyBonusResult> PayAndClose(bool doubledByVideo);

  DailyBonusResult result_;  // Drawn at the spin.
  std::int64_t resultTotal = 0;
  bool spun = false;
  bool paid_ = false;
  bool doubled_ = false;  // The result shown has been doubled.
};

}  // namespace Dervanto
