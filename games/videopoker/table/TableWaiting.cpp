// A round or a double-up that waits over a restart. Its record brings it back at the same table after a quit
// or a kill: a round with its cards, its holds, the bet that was charged and, once DRAW was pressed, its
// draw; a double-up with its stake and its five cards.
#include "framework/core/StoredValues.h"
#include "games/videopoker/controls/BetPerCredit.h"
#include "games/videopoker/table/VideoPokerScene.h"

namespace Dervanto {

PokerWaitingRound VideoPokerScene::RoundNow() const {
  PokerWaitingRound round{.variant = variantName_, .stake = stake_, .cards = CardsOf(tableCards)};
  for (int slot = 0; slot < kHandSize; ++slot) round.holds[slot] = tableCards[slot]->hold;
  return round;
}

void VideoPokerScene::OnQuit() { KeepHolds(); }

// Only while the player may still hold: once DRAW is pressed, the record holds the draw, and the cards on the
// table are the drawn ones.
void VideoPokerScene::KeepHolds() {
  if (state_ != GameState::dealt || dealing_) return;
  const Preferences::Batch batch(Prefs());
  kPokerWaitingRound.Keep(batch, RoundNow());
}

// A round or a double-up of another table waits for that table.
void VideoPokerScene::ResumeWaitingRound() {
  if (!videoPokerGame) return;
  if (const auto round = kPokerWaitingRound.Find(); round && IsThisTable(round->variant, round->stake.hands))
    return Resume(*round);
  if (const auto doubleUp = kWaitingDoubleUp.Find();
      doubleUp && IsThisTable(doubleUp->variant, doubleUp->hands))
    Resume(*doubleUp);
}

bool VideoPokerScene::IsThisTable(const std::string& variant, int hands) const {
  return variant == variantName_ && hands == HandsPlayed();
}

void VideoPokerScene::Resume(const PokerWaitingRound& round) {
  LogInfo("Back to the round that waited for its {}: {} hands of {}", round.IsDrawn() ? "pay" : "draw",
          HandsPlayed(), variantName_);
  stake_ = round.stake;
  PlayAtBet(stake_.betPerCredit);
  lastWinTotal = 0;
  paytableView->SetBetMultiple(stake_.coins);

  LayOut(round.cards);
  ShareCardsWithExtraHands();
  for (const auto& hand : hands_) hand->SetDrawDeck(drawPile);
  state_ = GameState::dealt;
  DisableUI();
  for (int slot = 0; slot < kHandSize; ++slot) {
    tableCards[slot]->Show();
    if (!round.holds[slot]) continue;
    SetHold(slot, true);
    for (const auto& hand : hands_) hand->HoldSlot(slot);
  }
  if (!round.IsDrawn()) return ShowDealtResult();

  // The draw was shown, or began to be: it shows again at once, as it was decided, and is paid. DRAW is not
  // offered again.
  dealing_ = true;
  for (const Card& card : round.drawn.front()) drawPile.RemoveCard(card);
  ShowWhenSaved([this, drawn = round.drawn] { Draw(BeginSteps(), drawn, 0); });
}

// It plays at the bet it was charged at, whatever the settings say now, and the table shows that bet.
void VideoPokerScene::PlayAtBet(std::int64_t betPerCredit) {
  if (BetPerCredit() == betPerCredit) return;
  StoreBetPerCredit(betPerCredit);
  ShowBetAndCredits();
}

void VideoPokerScene::LayOut(const FiveCards& cards) {
  GatherCards();
  for (int slot = 0; slot < kHandSize; ++slot) {
    drawPile.RemoveCard(cards[slot]);
    tableCards[slot]->SetCard(cards[slot]);
    SetHold(slot, false);
  }
  drawPile.Shuffle();
}

}  // namespace Dervanto
