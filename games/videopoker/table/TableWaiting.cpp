// A round that waits between its deal and its draw. Its record, kept from the charge to the pay, brings it
// back at the same table after a quit or a kill, with its cards, its holds and the bet that was charged.
#include "framework/core/StoredValues.h"
#include "games/videopoker/controls/BetPerCredit.h"
#include "games/videopoker/table/VideoPokerScene.h"

namespace Dervanto {

WaitingRound VideoPokerScene::RoundNow() const {
  WaitingRound round{.variant = variantName_, .stake = stake_, .cards = CardsOf(tableCards)};
  for (int slot = 0; slot < kHandSize; ++slot) round.holds[slot] = tableCards[slot]->hold;
  return round;
}

void VideoPokerScene::OnQuit() {
  KeepHolds();
  // A double-up whose card was never picked gives its stake back.
  if (const auto stake = std::exchange(doubleUpStake_, std::nullopt)) PayDebt(*stake);
}

// Only while the player may still hold: once the draw is pressed, the cards on the table are the new ones.
void VideoPokerScene::KeepHolds() {
  if (state_ == GameState::dealt && !dealing_) KeepWaitingRound(RoundNow());
}

void VideoPokerScene::ResumeWaitingRound() {
  if (!videoPokerGame) return;
  const std::optional<WaitingRound> round = FindWaitingRound();
  // A round of another table waits for that table.
  if (!round || round->variant != variantName_ || round->stake.hands != HandsPlayed()) return;
  LogInfo("Back to the round that waited for its draw: {} hands of {}", HandsPlayed(), variantName_);

  // It plays at the bet it was charged at, whatever the settings say now, and the table shows that bet.
  stake_ = round->stake;
  if (BetPerCredit() != stake_.betPerCredit) {
    StoreBetPerCredit(stake_.betPerCredit);
    ShowBetAndCredits();
  }
  lastWinTotal = 0;
  while (paytableView->GetBetMultiple() != stake_.coins) paytableView->OnBet1();

  GatherCards();
  for (int slot = 0; slot < kHandSize; ++slot) {
    drawPile.RemoveCard(round->cards[slot]);
    tableCards[slot]->SetCard(round->cards[slot]);
    SetHold(slot, false);
  }
  drawPile.Shuffle();
  ShareCardsWithExtraHands();
  for (const auto& hand : hands_) hand->SetDrawDeck(drawPile);

  state_ = GameState::dealt;
  DisableUI();
  for (int slot = 0; slot < kHandSize; ++slot) {
    tableCards[slot]->Show();
    if (!round->holds[slot]) continue;
    SetHold(slot, true);
    for (const auto& hand : hands_) hand->HoldSlot(slot);
  }
  ShowDealtResult();
}

}  // namespace Dervanto
