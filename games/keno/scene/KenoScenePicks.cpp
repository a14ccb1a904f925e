/*
 * Applies the player's picks and bets to the selected card or to all cards. Each handler refuses
 * while uiEnabled is false, then clears the last result, changes the cards and brings the buttons
 * and labels into line with them. Picks and bets are held by the cards, so AnyCardPlayable and
 * BetUnits ask them anew at each call.
 */
#include <algorithm>

#include "games/keno/scene/KenoScene.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {

bool KenoScene::AnyCardPlayable() const {
  return std::ranges::any_of(kenoCards, [](const auto& card) { return card->isPlayable(); });
}

// Cards betting 2, 0 and 4 units give 6, and the stake is then 6 times the bet per credit.
int KenoScene::BetUnits() const {
  int units = 0;
  for (const auto& card : kenoCards) units += card->BetUnits();
  return units;
}

// Comes before every change of picks or bets, so that old hits are never priced against new ones. Every
// trace of the last round goes with them: its balls, its hits and its win.
void KenoScene::ClearShownResult() {
  if (!resultDisplayed) return;
  resultDisplayed = false;
  for (const auto& card : kenoCards) {
    card->clearResult();
    card->resetGame();
  }
  if (controlCard) controlCard->clearResult();
  ballTray->Reset();
  winLabel->SetText(initialWinReadout);
}

void KenoScene::ShowCardChanges() {
  if (controlCard) controlCard->Refresh();
  UpdateBetDisplay();
}

void KenoScene::SelectNumber(int number) {
  if (!uiEnabled) {
    LogInfo("UI is not enabled");
    return;
  }
  ClearShownResult();
  KenoPaytableView& card = SelectedCard();
  card.SelectNumber(number);
  // A first pick on a card without a bet also places one; once the last pick is gone, the bet goes
  // back to 0 below. The ClearShownResult inside the nested handler returns at once, as the result
  // is already cleared.
  if (card.getBetMultiple() == 0) OnBet1Button();
  betMaxButton->interactable = true;
  if (card.getPickCount() > 0) {
    betOneButton->interactable = true;
  } else {
    card.SetBetMultiple(0);
  }
  startButton->interactable = AnyCardPlayable();
  ShowCardChanges();
}

void KenoScene::OnBet1Button() {
  if (!uiEnabled) return;
  ClearShownResult();
  SelectedCard().ClickBet1();
  betMaxButton->interactable = true;
  ShowCardChanges();
}

void KenoScene::OnBetMaxButton() {
  if (!uiEnabled) return;
  ClearShownResult();
  SelectedCard().ClickBetMax();
  ShowCardChanges();
  startButton->interactable =
      std::ranges::any_of(kenoCards, [](const auto& card) { return card->hasActiveWinRow(); });
  // With a single card, bet max also starts the round; with a control card, the player still has
  // to press the start button.
  if (!controlCard) OnDealButton();
}

void KenoScene::OnQuikPickButton() {
  if (!uiEnabled) return;
  ClearShownResult();
  SelectedCard().QuickPick();
  betOneButton->interactable = betMaxButton->interactable = true;
  if (SelectedCard().isPlayable()) startButton->interactable = true;
  ShowCardChanges();
}

void KenoScene::OnEraseButton() {
  if (!uiEnabled) return;
  ClearShownResult();
  SelectedCard().ClickErase();
  startButton->interactable = AnyCardPlayable();
  betMaxButton->interactable = true;
  ShowCardChanges();
}

void KenoScene::OnEraseAll() {
  if (!uiEnabled) return;
  // Gathers the changes of all the cards into one flush, made when the function ends, instead of
  // flushing for each card.
  const Preferences::Batch oneFlush(Prefs());
  ClearShownResult();
  for (const auto& card : kenoCards) {
    if (card->getPickCount() > 0) card->ClickErase();
  }
  startButton->interactable = AnyCardPlayable();  // There is nothing left to play.
  ShowCardChanges();
}

void KenoScene::OnQuikPickAll() {
  if (!uiEnabled) return;
  const Preferences::Batch oneFlush(Prefs());
  ClearShownResult();
  for (const auto& card : kenoCards) card->QuickPick();
  // The control card is used unchecked, because the "all" buttons exist only with one.
  // enableControlCardUI also updates the bet read-outs, so ShowCardChanges is not needed here.
  controlCard->Refresh();
  enableControlCardUI();
}

void KenoScene::OnBetOneAll() {
  if (!uiEnabled) return;
  ClearShownResult();
  for (const auto& card : kenoCards) {
    // Cards without picks are passed over, so that no credits are bet on an empty card.
    if (card->getPickCount() > 0) card->ClickBet1();
  }
  controlCard->Refresh();
  enableControlCardUI();
}

}  // namespace Dervanto
