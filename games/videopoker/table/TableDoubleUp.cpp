// Double-up: the whole win is staked on one of four face-down cards against the dealer's, the first. A higher
// rank doubles it, an equal one returns it and a lower one loses it.
#include "framework/core/Coins.h"
#include "framework/core/Notifications.h"
#include "framework/core/Owed.h"
#include "framework/core/PSApplication.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/PSUIManager.h"
#include "games/videopoker/table/VideoPokerScene.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {

void RegisterDoubleUpStake() {
  RegisterDebtKind({kDoubleUpStakeDebt, "Double-up stake", kMostDoubleUpStake});
}

void VideoPokerScene::OnDoubleUpButton() {
  if (state_ != GameState::drawn || !IsBetweenRounds() || lastWinTotal <= 0) return;
  if (lastWinTotal > kMostDoubleUpStake)
    return LogWarning("Not staking a win of {} on a double-up", lastWinTotal);
  // Saved before a card shows, as a deal's stake is: closing the game must not undo a losing pick. Until the
  // pick it is owed back, so that a game that ends first costs the player nothing.
  {
    const Preferences::Batch batch(Prefs());
    if (!ChargeCoins(lastWinTotal)) return LogWarning("Failed to remove last double up win{}", lastWinTotal);
    doubleUpStake_ = OweCoins(batch, kDoubleUpStakeDebt, lastWinTotal);
  }
  LogInfo("remove last win {}", lastWinTotal);
  state_ = GameState::doubleup;
  DisableUI();
  HideMessages();
  GatherCards();
  DealCards();
  ShowTitle("Select Higher Card", videoPokerGame->winColor);
  if (dealerMarker) dealerMarker->SetActive(true);
  TurnUp(0);
  playDealSoundForCard(0);
}

void VideoPokerScene::PickDoubleUpCard(int slot) {
  state_ = GameState::doubleuppicked;
  // The pick decides the stake, and is saved before it shows.
  {
    const Preferences::Batch batch(Prefs());
    if (const auto stake = std::exchange(doubleUpStake_, std::nullopt)) ForgetDebt(batch, *stake);
    const Card::Rank dealer = tableCards[0]->rank(), player = tableCards[slot]->rank();
    if (player >= dealer) AddCoins(batch, SaturatingMultiply(lastWinTotal, player > dealer ? 2 : 1));
    PSApplication::SaveProfileToPrefs();
  }
  TurnUp(slot);
  if (holdClickSound) holdClickSound->PlayOneShot();
  if (pickMarker) {
    pickMarker->SetParent(*tableCards[slot]->object().parent());
    pickMarker->SetActive(true);
  }

  const Sequence steps = BeginSteps().AppendInterval(revealTime);
  for (int other = 0; other < kHandSize; ++other) {
    if (!tableCards[other]->IsVisible()) AppendTurnUp(steps, other, revealTime);
  }
  steps.AppendCallback([this, dealer = tableCards[0]->rank(), player = tableCards[slot]->rank()] {
    SettleDoubleUp(dealer, player);
  });
}

void VideoPokerScene::SettleDoubleUp(Card::Rank dealer, Card::Rank player) {
  state_ = GameState::drawn;
  flashMessageTimer_ = kQuietAfterRound;
  const bool won = player > dealer;
  const bool lost = player < dealer;
  const std::int64_t paid = SaturatingMultiply(lastWinTotal, won ? 2 : lost ? 0 : 1);
  lastWinTotal = won ? paid : 0;

  ShowTitle(won ? "YOU WIN" : lost ? "GAME OVER" : "PUSH", videoPokerGame->winColor);
  if (!lost) ShowCreditsWon(paid / BetPerCredit());
  if (won && celebration) celebration->Play(WinCelebration::Size::Small);
  if (lost && loseSound) loseSound->Play();
  if (!won) OfferDoubleUp(false);
  PSApplication::SaveProfileToPrefs();
  AfterRollup([this] { EnableUI(); });
}

void VideoPokerScene::OnTakeWinnings() {
  EngineNotifications::RaiseSound("sndTap");
  GameNotifications::RaiseDoubleUpCloseEvent(currentWin);
}

void VideoPokerScene::finishGuess() {
  lastWinMultiple <= 0 ? HandleLoss() : ApplyMultiplier(lastWinMultiple);
  lastWinMultiple = 0;
}

void VideoPokerScene::HandleLoss() {
  LogInfo("lose game");
  currentWin = 0;
  Invoke(2, [this] { closeGame(); });
}

void VideoPokerScene::closeGame() {
  LogInfo("Close doubleUp Game");
  if (PSUIManager::Instance()) GameNotifications::RaiseDoubleUpCloseEvent(currentWin);
}

void VideoPokerScene::ApplyMultiplier(std::int64_t multiplier) {
  currentWin = SaturatingMultiply(currentWin, multiplier);
}

}  // namespace Dervanto
