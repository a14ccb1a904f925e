// The bonus that is ready every two hours. Its timer is stored, so it runs while the game is closed.
#pragma once

#include "framework/core/Event.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Template.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// What a collect owes until its pick-ups land or its double dialog closes.
inline constexpr char kHourlyBonusDebt[] = "hourly_bonus";

// Shows one of three buttons. While the timer runs, a player who has not rated the game is asked to, and one
// who has may skip the wait once a day by watching a video.
class BonusSystem : public Component {
 public:
  // ReadyToCollect shows the normal button, whether or not its timer has run out.
  enum class BonusState { None = 0, ReadyToCollect = 1, WaitingForReview = 2, PromptSpeedup = 3 };
  using OnHourlyBonusClaimedDelegate = void();

  static Event<OnHourlyBonusClaimedDelegate>& onHourlyBonusClaimed();

  // Any of these may be none.
  Handle<Button> normalBonusButton;
  Handle<Button> reviewBonusButton;
  Handle<Button> reviewSpeedUpButton;
  bool speedUpEnabled = true;

  BonusState currentState() const { return currentState_; }
  virtual void SetState(BonusState state);
  void EnableButtons() { SetState(ChooseState()); }

  void BonusReady() { SetState(BonusState::ReadyToCollect); }
  void CollectBonus();
  void CompleteReview() { EnableButtons(); }
  void CompleteSpeedUp();

 private:
  void OnEnable() override { EnableButtons(); }
  void Update() override;
  BonusState ChooseState() const;

  BonusState currentState_ = BonusState::None;
};

class BonusButton : public Component {
 public:
  static constexpr char COLLECT_STATE_TEXT[] = "COLLECT";

  Handle<Label> buttonLabel;  // Pick-ups start from it.
  Template bonusDoober;
  Handle<BonusSystem> bonusSystem;
  Template doubleDialog;  // When set, it pays in place of the pick-ups.
  Template reviewDialog;
  Handle<Object> readyLook;    // Active while the bonus is ready; may be none.
  Handle<Object> waitingLook;  // Active while the timer runs; may be none.

  // Collects a bonus that is ready, and otherwise may ask for a review.
  void OnCollect();
  // The restarted timer is the mark that the bonus was given: it goes in the batch that owes the bonus.
  void ResetTimer(const Preferences::Batch& batch);
  void ResetTimer(const Preferences::Batch&&) = delete;
  void OnSpeedUp();
  void GiveReward() { bonusSystem->CompleteSpeedUp(); }
  void OnReviewPromptClose() { bonusSystem->CompleteReview(); }

 private:
  void OnEnable() override { ShowTimer(); }
  void Update() override;

  void ShowTimer();
  void PayByPickUps(const Preferences::Batch& batch);
  void PayByPickUps(const Preferences::Batch&&) = delete;
  void OfferToDouble(const Preferences::Batch& batch);
  void OfferToDouble(const Preferences::Batch&&) = delete;
  void AskForReview();
};

}  // namespace Dervanto
