// The bonus that falls due a day after it was last collected, and the streak of days on which it was.
#pragma once

#include "framework/ui/AnimationHandler.h"
#include "framework/ui/PSDialog.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Template.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class DailyBonusManager : public Component {
 public:
  static constexpr int kMaxPaidStreak = 25;

  // None, with a warning, when the scene has no manager.
  static DailyBonusManager* Instance();

  Handle<AudioSource> bonusCollectSound;
  Handle<Label> buttonLabel;

  bool isDailyBonusAvailable() const;
  // The days of streak that the next collect pays for. A streak goes on for a day after the bonus fell due.
  int getBonusStreak() const;
  // Advances the streak and the due time, at the Spin press. It does not flush, so that the caller can
  // store the drawn result with them.
  void CollectBonus();
};

// Shows `button` while the bonus is due, or a spin's result waits, and `waitingLook` otherwise, so
// that its slot is never empty; a press while its dialog is open does nothing. The button is another object
// than its own, which stays active in order to watch the clock.
class DailyBonusButton : public Component {
 public:
  static constexpr char BONUS_AVAILABLE[] = "Available";
  static constexpr char BONUS_UNKNOWN[] = "Unavailable";

  Handle<Object> button;
  Handle<Object> waitingLook;  // Active while the bonus is not due. This and the next three may be none.
  Handle<AnimationHandler> animationHandler;
  Handle<Label> timerText;
  Template bonusDialogToLoad;

  bool bonusAvailable() const;
  void DailyBonusOnClick();
  // Writes the time left into `timerText`, and draws the eye once there is none.
  virtual void Countdown();

 private:
  void Start() override;
  void Update() override;

  Handle<PSDialog> dialog_;
};

}  // namespace Dervanto
