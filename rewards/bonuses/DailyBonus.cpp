/*
 * Keeps the daily bonus's due time and streak in the preferences and runs the button that opens
 * its dialog. Availability, streak and countdown are all worked out from the stored due time.
 * CollectBonus moves that time and the streak forward, so getBonusStreak must be called before it
 * to get the streak being paid.
 */
#include "rewards/bonuses/DailyBonus.h"

#include <algorithm>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Single.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Preferences.h"
#include "rewards/bonuses/BonusTimers.h"
#include "rewards/bonuses/DailyBonusDialog.h"
#include "rewards/bonuses/DailyBonusResult.h"
#include "rewards/notifications/LocalNotificationManager.h"

namespace Dervanto {
namespace {

using Config = AppSpecificConstants;

constexpr char kStreakKey[] = "daily_bonus_streak";
constexpr char kPlacement[] = "lobby";

std::optional<Ticks> DueTime() { return StoredDeadline(kDailyTimer.key, kDailyTimer.seconds); }

int NextStreak() {
  const auto due = DueTime();
  // No due time, or one passed by more than the expiration interval, starts the streak again at 1.
  // The interval is in seconds and is converted to ticks to match the clock.
  if (!due || UtcNow() > *due + Config::DailyBonusExpirationInterval * kTicksPerSecond) return 1;
  // Within the window a stored 3 gives 4, and a missing value gives 1. The upper bound of max - 1
  // keeps the + 1 from overflowing.
  return StoredInt(kStreakKey, 0, std::numeric_limits<int>::max() - 1).value_or(0) + 1;
}

}  // namespace

DailyBonusManager* DailyBonusManager::Instance() {
  return Single<DailyBonusManager>::Find("DailyBonusManager must be placed in the scene");
}

bool DailyBonusManager::isDailyBonusAvailable() const {
  const auto due = DueTime();
  // A player with no stored due time can spin at once.
  return !due || *due < UtcNow();
}

int DailyBonusManager::getBonusStreak() const {
  const int streak = NextStreak();
  LogInfo("bonus streak is currently {}", streak);
  // Only the paid streak is capped: with 30 stored, the next collect pays for 25 and stores 31.
  return std::min(streak, kMaxPaidStreak);
}

void DailyBonusManager::CollectBonus() {
  LogInfo("Click");
  // Read before the new due time is stored; afterwards a lapsed streak would look current and go
  // on instead of restarting.
  const int streak = NextStreak();
  LogInfo("bonus streak will be {}", streak);
  Prefs().SetInt(kStreakKey, streak);
  StoreTimeFromNow(kNextDailyBonusTimeKey, Config::DailyBonusInterval);
  LocalNotificationManager::RescheduleDailyBonusNotification();
}

bool DailyBonusButton::bonusAvailable() const {
  const DailyBonusManager* manager = DailyBonusManager::Instance();
  return manager && manager->isDailyBonusAvailable();
}

void DailyBonusButton::Start() {
  // A result that a run left uncollected is shown again at once.
  if (StoredDailyResult()) DailyBonusOnClick();
  Update();
}

void DailyBonusButton::Update() {
  // A spin moves the due time on before its result is collected, so the stored result has to keep
  // the button open by itself.
  const bool open = bonusAvailable() || StoredDailyResult();
  ShowObject(button, open);
  ShowObject(waitingLook, !open);
}

void DailyBonusButton::DailyBonusOnClick() {
  if (dialog_) return;
  if (bonusDialogToLoad) {
    dialog_ = OpenDialog(bonusDialogToLoad, kPlacement);
  } else if (const auto* content = OpenCustomDialog<DailyBonusDialog>(kPlacement)) {
    dialog_ = content->OwnDialog();
  }
  Update();
}

void DailyBonusButton::Countdown() {
  if (bonusAvailable()) {
    ShowText(timerText, BONUS_AVAILABLE);
    if (animationHandler && !animationHandler->IsPlaying()) animationHandler->BeginLoop();
  } else if (!DueTime()) {
    // Reached only without a manager, since with one a missing due time counts as available.
    ShowText(timerText, BONUS_UNKNOWN);
  } else {
    // The time can run out while bonusAvailable() is still false, as when there is no manager; the
    // label then says so instead of showing a countdown of zero.
    const bool runOut = SecondsLeft(kDailyTimer) == 0;
    ShowText(timerText, runOut ? BONUS_AVAILABLE : CountdownText(kDailyTimer));
  }
}

}  // namespace Dervanto
