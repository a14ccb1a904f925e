/*
 * Converts a coin balance to whole credits, then shows it at once or counts up to it with a sound.
 * Both ways in first call EndRollup, which the count's completion also calls, so the sound and the
 * waiting callback are dealt with in one place.
 */
#include "games/videopoker/controls/VideoPokerCreditsDisplay.h"

#include <utility>

#include "framework/core/Ports.h"
#include "framework/core/StoredValues.h"

namespace Dervanto {
namespace {

double RollupSeconds(std::int64_t rise) {
  if (rise >= 1000) return 10;
  if (rise >= 400) return 6;
  if (rise >= 100) return 3;
  return rise >= 5 ? 0.6 : 0.5;
}

// Asking clears the mark.
bool CoinsWereJustBought() {
  auto* purchases = Service<RecentPurchasePort>();
  return purchases && purchases->hasPurchase();
}

}  // namespace

void VideoPokerCreditsDisplay::SetTweenedAmount(std::int64_t credits) {
  Amount = credits;
  if (TextLabel) TextLabel->SetText(creditLabelPrefix + std::to_string(credits));
}

void VideoPokerCreditsDisplay::SetAmount(std::int64_t coins) {
  EndRollup();
  // The division drops the remainder: 149 coins at 25 per credit show 5 credits, while the cash
  // display still gets all 149.
  ShowAtOnce(coins / BetPerCredit());
  if (cashDisplay) cashDisplay->SetAmount(coins);
}

void VideoPokerCreditsDisplay::SetDisplayAmount(std::int64_t coins) {
  EndRollup();
  const std::int64_t credits = coins / BetPerCredit();
  // The purchase is asked about last because asking clears its mark; a change that is no rise, or
  // comes while the display is inactive, leaves the mark set.
  const bool isWin = credits > Amount && object().IsActiveInTree() && !CoinsWereJustBought();
  if (!isWin || coins >= VideoPokerCashDisplay::kTooLargeToCount) return SetAmount(coins);

  const double seconds = RollupSeconds(credits - Amount);
  rolling_ = sounding_ = true;
  winSound->Play();
  CountTo(credits, seconds).SetEase(Ease::Linear).OnComplete([this] { EndRollup(); });
  if (cashDisplay) cashDisplay->SetDisplayAmountWithTween(coins, seconds);
}

void VideoPokerCreditsDisplay::SetRollupCallback(std::function<void()> callback) {
  if (IsWaiting()) {
    afterWaiting_ = std::move(callback);
  } else if (rolling_) {
    rollupCallback = std::move(callback);
  } else if (callback) {
    callback();
  }
}

void VideoPokerCreditsDisplay::Followed() {
  // Hands the callback back to SetRollupCallback, which keeps it if a roll-up has begun by now and
  // otherwise runs it.
  if (auto callback = std::exchange(afterWaiting_, nullptr)) SetRollupCallback(std::move(callback));
}

void VideoPokerCreditsDisplay::EndRollup() {
  rolling_ = false;
  StopSound();
  // The member is emptied before the call, so the callback runs once even if it causes another
  // EndRollup, and one it sets itself is not lost.
  if (const auto callback = std::exchange(rollupCallback, nullptr)) callback();
}

void VideoPokerCreditsDisplay::StopSound() {
  if (std::exchange(sounding_, false) && winSound) winSound->Stop();
}

}  // namespace Dervanto
