// The table's buttons, and the holding of cards.
#include "framework/core/Cash.h"
#include "framework/ui/PSUIManager.h"
#include "games/videopoker/controls/BetPerCredit.h"
#include "games/videopoker/controls/VideoPokerSpeedButton.h"
#include "games/videopoker/lobby/VideoPokerStates.h"
#include "games/videopoker/table/VideoPokerScene.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {
namespace {

// A drag that nothing keeps would be handed up the tree, and that would end the sweep.
PointerEvents& SweepableEventsOf(Object& object) {
  auto& events = object.GetOrAdd<PointerEvents>();
  events.dragged.Listen([] {});
  return events;
}

}  // namespace

// Presses and releases arrive through one event with a flag, so a Down or Up listener hears both
// and lets through only the one that it was added for.
void VideoPokerScene::AddPointerListener(PointerEvents& target, PointerEventType eventType,
                                         std::function<void()> callback) {
  if (eventType == PointerEventType::Enter) return target.swept.Listen(std::move(callback));
  target.pressed.Listen(
      [wanted = eventType == PointerEventType::Down, callback = std::move(callback)](bool down) {
        if (down == wanted) callback();
      });
}

// Lets the player hold cards by tapping or by sweeping over them. A press on the background or on
// a card starts a sweep, and each card that it touches is toggled once until the pointer is
// released.
void VideoPokerScene::ListenForHolds() {
  const auto sweepFrom = [this](PointerEvents& events) {
    AddPointerListener(events, PointerEventType::Down, Guard([this] { sweeping_ = true; }));
    AddPointerListener(events, PointerEventType::Up, Guard([this] { OnHoldPointerUp(); }));
  };
  sweepFrom(SweepableEventsOf(background->object()));
  for (int slot = 0; slot < kHandSize; ++slot) {
    PointerEvents& events = SweepableEventsOf(*tableCards[slot]->object().parent());
    // Added before the card's own listener, which on a press needs to find sweeping_ already set.
    sweepFrom(events);
    const auto touch = Guard([this, slot] {
      // The slot's flag is used up by the first touch, so passing back over a card in the same
      // sweep does not undo its hold. The flag is left alone while no sweep is on.
      if (sweeping_ && std::exchange(canToggle[slot], false)) OnClickPile(slot);
    });
    AddPointerListener(events, PointerEventType::Down, touch);
    AddPointerListener(events, PointerEventType::Enter, touch);
    SetHold(slot, false);
  }
  // Starts in the released state: no sweep, and every slot ready to toggle.
  OnHoldPointerUp();
}

void VideoPokerScene::OnHoldPointerUp() {
  canToggle.fill(true);
  sweeping_ = false;
}

// A touch on a card means a hold after the deal and a pick in a double-up. The deal button's state
// stands for "the dealt hand has been shown": ShowDealtResult turns it on and DisableUI turns it
// off when DRAW is pressed. A pick changes the state, so a second one is ignored, and the dealer's
// own card can't be picked because it is face up.
void VideoPokerScene::OnClickPile(int pileIndex) {
  if (state_ == GameState::dealt && dealButton->interactable) {
    ToggleHold(pileIndex);
  } else if (state_ == GameState::doubleup && tableCards[0]->IsVisible() &&
             !tableCards.at(pileIndex)->IsVisible()) {
    // Not before the dealer's card shows, which waits for the double-up to be stored.
    PickDoubleUpCard(pileIndex);
  }
}

void VideoPokerScene::ToggleHold(int slot) {
  if (holdClickSound) holdClickSound->PlayOneShot();
  const bool hold = !tableCards.at(slot)->hold;
  SetHold(slot, hold);
  // The extra hands follow the table's holds, so that every hand draws for the same slots.
  for (const auto& hand : hands_) hold ? hand->HoldSlot(slot) : hand->UnholdSlot(slot);
  // Saved at once, so that the round comes back as the player left it after a kill as well.
  KeepHolds();
  if (!hold) return;

  Object& place = *tableCards[slot]->object().parent();
  // Ends the bounce of an earlier hold first, so that two of them don't scale the same place at
  // once.
  KillTweens(place);
  Sequence(place)
      .Append(tween::Scale(place, 1.02f, 0.1).SetEase(Ease::OutBack))
      .Append(tween::Scale(place, 1.f, 0.1).SetEase(Ease::OutBack));
}

// Changes only the table's card and its label and stores nothing, so ListenForHolds can clear the
// holds with it without saving them.
void VideoPokerScene::SetHold(int slot, bool hold) {
  tableCards[slot]->hold = hold;
  HoldLabels[slot]->SetActive(hold);
}

void VideoPokerScene::OnBet1Button() {
  // A running round has been charged at its bet already, so the bet changes only between rounds.
  if (!IsBetweenRounds()) return;
  paytableView->OnBet1();
  SetFlashingText(BetText());
}

void VideoPokerScene::OnBet5Button() {
  if (!IsBetweenRounds()) return;
  paytableView->OnBet5();
  SetFlashingText(BetText());
}

void VideoPokerScene::OnChangeBetButton() {
  if (IsBetweenRounds())
    OpenDialog(betDenomDialog, kGameScreenPlacement, Guard([this] { OnChangeBetClosed(); }));
}

void VideoPokerScene::OnChangeBetClosed() {
  LogInfo("Read and Set new bet amount {}", CoinsInDollars(BetPerCredit()));
  ShowBetAndCredits();
}

void VideoPokerScene::OnCustomizeButton() {
  if (!IsBetweenRounds()) return;
  OpenDialog(customizeDialog, kGameScreenPlacement, Guard([this] {
               ApplyLook();
               if (auto* speed = object().GetInChildren<VideoPokerSpeedButton>()) speed->Refresh();
             }));
}

void VideoPokerScene::OnMenuButton() {
  // A table that is still uninitialized can be left too, though no round has ended there.
  if (IsBetweenRounds() || state_ == GameState::uninitialized) ReturnToLobby();
}

// The advisor's schedule knows nothing of wild cards.
bool VideoPokerScene::HasAdvice() const {
  return trainerToast && videoPokerGame && videoPokerGame->jokersWild == 0 && !videoPokerGame->deucesWild;
}

void VideoPokerScene::ShowTrainingHand() {
  // The state becomes dealt as soon as DEAL is pressed, while dealing_ stays set until the cards
  // have been shown, so both are needed.
  if (state_ != GameState::dealt || dealing_ || !HasAdvice()) return;
  trainerToast->object().SetActive(true);
  // The advice is for the coins that this round was charged at.
  trainerToast->bet = stake_.coins;
  trainerToast->ShowBestHand(tableCards);
}

void VideoPokerScene::EnableUI() { SetButtonsInteractable(true); }
void VideoPokerScene::DisableUI() { SetButtonsInteractable(false); }

// Switches every button in the control areas together. After a deal the buttons stay off, and
// ShowDealtResult turns on just the deal button and, where there is advice, the advice button.
void VideoPokerScene::SetButtonsInteractable(bool interactable) {
  uiEnabled = interactable;
  for (const Handle<Object>& area : controlAreas) {
    for (Button* button : area->GetAllInChildren<Button>(Object::Search::All))
      button->interactable = interactable;
  }
  // Stays off even when the rest are turned on, since advice makes sense only for a dealt hand.
  if (adviceButton) adviceButton->interactable = false;
}

void VideoPokerScene::SetDealButtonText(std::string text) {
  dealButton->object().GetInChildren<Label>(Object::Search::All)->SetText(std::move(text));
}

// Exactly one of the two buttons is active after a call.
void VideoPokerScene::OfferDoubleUp(bool offer) {
  const auto& neighbours = *dealButton->object().Get<VideoPokerDealButton>();
  neighbours.doubleButton->object().SetActive(offer);
  neighbours.buyCreditsButton->object().SetActive(!offer);
}

}  // namespace Dervanto
