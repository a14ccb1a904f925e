#include "rewards/bonuses/HourlyBonus.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/GameSoundControl.h"
#include "framework/core/Owed.h"
#include "framework/core/PSPlayer.h"
#include "framework/ui/AnimationHandler.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Preferences.h"
#include "rewards/ads/AdManager.h"
#include "rewards/bonuses/BonusTimers.h"
#include "rewards/bonuses/HourlyBonusDialogs.h"
#include "rewards/notifications/LocalNotificationManager.h"
#include "rewards/reviews/ReviewDialogs.h"

namespace Dervanto {
namespace {

using Config = AppSpecificConstants;

constexpr char kAmountKey[] = "hourly_bonus_override";
constexpr char kPlacement[] = "bonus_button";

// A player with more sessions than this at the first collect keeps the larger amount of earlier versions.
constexpr int kLastNewcomerSession = 30;
constexpr int kVeteranAmount = DefaultAppSpecificConstants::HourlyBonusAmount;
constexpr int kFullPickUps = 7;

bool HasRated() { return Prefs().HasKey(ReviewPrePromtDialog::kApplicationRatingKey); }

// The first collect fixes it for good.
int SettleAmount() {
  if (const auto stored = StoredInt(kAmountKey, 1, Config::HourlyBonusMostCoins)) return *stored;
  const bool veteran = PSPlayer::Instance().GetSessionCount() > kLastNewcomerSession;
  const int amount = veteran ? kVeteranAmount : Config::HourlyBonusAmount;
  Prefs().SetInt(kAmountKey, amount);
  return amount;
}

void SkipTheWait() {
  StoreTime(kNextHourlyBonusTimeKey, 0);
  StoreTimeFromNow(kSpeedUpTimer.key, kSpeedUpTimer.seconds);
  Prefs().Flush();
}

struct ClaimedEvent : Event<BonusSystem::OnHourlyBonusClaimedDelegate> {};

}  // namespace

Event<BonusSystem::OnHourlyBonusClaimedDelegate>& BonusSystem::onHourlyBonusClaimed() {
  return PerGame<ClaimedEvent>();
}

BonusSystem::BonusState BonusSystem::ChooseState() const {
  if (IsHourlyBonusReady()) return BonusState::ReadyToCollect;
  if (HasRated()) {
    const bool canSpeedUp = speedUpEnabled && SecondsLeft(kSpeedUpTimer) == 0;
    return canSpeedUp ? BonusState::PromptSpeedup : BonusState::ReadyToCollect;
  }
  const bool canAsk = PSPlayer::Instance().GetSessionCount() >= Config::MIN_RATING_SESSION;
  return canAsk ? BonusState::WaitingForReview : BonusState::ReadyToCollect;
}

// The lobby's rate button opens the review prompt too, without telling this system.
void BonusSystem::Update() {
  if (currentState_ == BonusState::WaitingForReview && HasRated()) CompleteReview();
}

void BonusSystem::SetState(BonusState state) {
  if (state == currentState_) return;
  auto* attention = normalBonusButton
                        ? normalBonusButton->object().GetInChildren<AnimationHandler>(Object::Search::All)
                        : nullptr;
  if (attention) {
    state == BonusState::ReadyToCollect && !attention->IsPlaying() ? attention->BeginLoop()
                                                                   : attention->CeaseLoop();
  }
  ShowControl(normalBonusButton, state == BonusState::ReadyToCollect);
  ShowControl(reviewBonusButton, state == BonusState::WaitingForReview);
  ShowControl(reviewSpeedUpButton, state == BonusState::PromptSpeedup);
  currentState_ = state;
}

void BonusSystem::CollectBonus() {
  // A button has restarted the timer already, and its reminder must not be scheduled and reported twice.
  if (IsHourlyBonusReady()) {
    StoreTimeFromNow(kNextHourlyBonusTimeKey, Config::HourlyBonusTime);
    LocalNotificationManager::RescheduleHourlyBonusNotification();
  }
  onHourlyBonusClaimed().Raise();
  EnableButtons();
}

void BonusSystem::CompleteSpeedUp() {
  SkipTheWait();
  EnableButtons();
}

void BonusButton::Update() {
  ShowTimer();
  if (IsHourlyBonusReady()) bonusSystem->BonusReady();
}

void BonusButton::ShowTimer() {
  const bool ready = IsHourlyBonusReady();
  ShowText(buttonLabel, ready ? COLLECT_STATE_TEXT : CountdownText(kHourlyTimer));
  ShowObject(readyLook, ready);
  ShowObject(waitingLook, !ready);
}

void BonusButton::OnCollect() {
  // The timer decides, not the label: several buttons share the bonus, and a label may be a frame behind.
  if (!IsHourlyBonusReady()) return AskForReview();

  const Preferences::Batch batch(Prefs());
  ResetTimer(batch);
  bonusSystem->CollectBonus();
  if (!doubleDialog) return PayByPickUps(batch);

  // A reminder that holds this button has done its work. It goes first, so that the screen is dimmed only
  // once.
  if (auto* reminder = object().GetInParents<PSDialog>()) reminder->Close();
  OfferToDouble(batch);
}

// The plain amount is owed in the flush that restarted the timer, and the dialog pays it.
void BonusButton::OfferToDouble(const Preferences::Batch& batch) {
  const DebtId debt = OweCoins(batch, kHourlyBonusDebt, Config::HourlyBonusAmount);
  const PSDialog* dialog = OpenDialog(doubleDialog, kPlacement);
  auto* offer = dialog ? dialog->object().Get<DoubleBonusDialog>() : nullptr;
  if (!offer) {
    LogError("The hourly bonus's double dialog did not open");
    PayDebt(debt);
    return;
  }
  offer->debt = debt;
}

void BonusButton::ResetTimer(const Preferences::Batch&) {
  StoreTimeFromNow(kNextHourlyBonusTimeKey, Config::HourlyBonusTime);
  ShowTimer();
  // Only a cooldown that was never stored starts as run out: one that can't be read is still running.
  if (!Prefs().HasKey(kSpeedUpTimer.key)) StoreTime(kSpeedUpTimer.key, 0);
  LocalNotificationManager::ScheduleLocalNotifications();
}

void BonusButton::PayByPickUps(const Preferences::Batch& batch) {
  const int amount = SettleAmount();
  LogInfo("award hourly bonus {}", amount);
  // Owed in the flush that restarted the timer; the pick-ups pay it as they land.
  const DebtId debt = OweCoins(batch, kHourlyBonusDebt, amount);
  PSUIManager* manager = PSUIManager::Instance();
  const std::int64_t flying =
      bonusDoober && manager
          ? manager->AnimateBonusCollection(Config::GameCurrencyName, amount, amount / kFullPickUps,
                                            buttonLabel->object().WorldPosition(), bonusDoober, debt)
          : 0;
  // Whatever no pick-up carries is paid at once.
  if (flying < amount) PayPartOfDebt(debt, amount - flying);
  GameSoundControl::PlayBonusCollect();
  Ventrik::LogBonusHourlyCollect(amount, Config::GameCurrencyName);
}

void BonusButton::AskForReview() {
  LogInfo("bonus not ready");
  if (HasRated()) return;
  const int session = PSPlayer::Instance().GetSessionCount();
  LogInfo("session {}", session);
  if (session < Config::MIN_RATING_SESSION) return;
  if (!reviewDialog) return LogError("no review dialog set for bunus button");
  OpenDialog(reviewDialog, kPlacement, Guard([this] { OnReviewPromptClose(); }));
}

void BonusButton::OnSpeedUp() {
  if (auto* ads = AdManager::Instance()) {
    // A button that lies in a dialog may be gone when the reward arrives.
    // The wait is skipped the moment the video's reward is reported, so that no end of the game in the
    // reward's delay can lose it; the button then wakes up.
    ads->ShowRewarded(
        AdManager::PlacementName::SPEED_UP,
        [button = Handle(this)] { button ? button->GiveReward() : SkipTheWait(); }, SkipTheWait);
  }
}

}  // namespace Dervanto
