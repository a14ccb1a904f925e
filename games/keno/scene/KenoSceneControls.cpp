/*
 * Decides which view is on screen, one card or the control card, and which buttons work in it.
 * OnCardSelect and OnSwitchSelect do nothing while uiEnabled is false; a round calls
 * ShowControlCard directly, and runs between disableUI and RestoreControls. enableUI switches
 * everything on, so the control view's own limits have to be applied after it.
 */
#include "games/keno/scene/KenoScene.h"

namespace Dervanto {
namespace {

// Up to this many toggles, the "all" buttons have room of their own and need not take the others' places.
constexpr std::size_t kFewToggles = 5;

}  // namespace

void KenoScene::OnCardSelect(int cardNumber) {
  if (!uiEnabled) return;
  selectedCard = cardNumber;
  HideCards();
  SelectedCard().object().SetActive(true);
  if (controlCard) {
    controlCard->object().SetActive(false);
    // Entry 0 is the control view's toggle, so card 0 has entry 1. Setting it without notifying
    // keeps this call from raising another selection.
    Toggle& toggle = *cardButtons.at(cardNumber + 1);
    toggle.SetOnWithoutNotify(true);
    if (selectedCardText) {
      selectedCardText->SetText(toggle.object().GetInChildren<Label>(Object::Search::All)->text());
    }
  }
  UpdateBetDisplay();

  quikPickButton->interactable = eraseButton->interactable = speedButton->interactable = true;
  startButton->interactable = AnyCardPlayable();
  betMaxButton->interactable = betOneButton->interactable = SelectedCard().getPickCount() > 0;
  ShowAllButtons(false);
}

void KenoScene::OnSwitchSelect() {
  if (uiEnabled) ShowControlCard();
}

void KenoScene::ShowControlCard() {
  controlCard->object().SetActive(true);
  cardButtons.front()->SetOnWithoutNotify(true);
  if (selectedCardText) selectedCardText->SetText("ALL");
  // While a result is shown, the control card keeps what the round left on it.
  if (!resultDisplayed) controlCard->Refresh();
  enableControlCardUI();
  ShowAllButtons(true);
}

void KenoScene::HideCards() {
  for (const auto& card : kenoCards) card->object().SetActive(false);
}

void KenoScene::ShowAllButtons(bool shown) {
  // Four cards make five toggles with the control view's, so the swap starts at five cards.
  // Without a control card the list is empty, and this return comes before the "all" buttons,
  // which are then unset, are used.
  if (cardButtons.size() <= kFewToggles) return;
  if (shown) LogInfo("show the bet one all button");
  betMultiplierLabel->object().SetActive(!shown);
  for (const auto& button : {eraseAllButton, quikPickAllButton, betOneAllButton})
    button->object().SetActive(shown);
  for (const auto& button : {eraseButton, quikPickButton, betOneButton}) button->object().SetActive(!shown);
}

void KenoScene::SetControlsInteractable(bool interactable) {
  uiEnabled = interactable;
  for (const auto& card : kenoCards) card->setUIEnabled(interactable);
  for (const auto& toggle : cardButtons) toggle->interactable = interactable;
  if (kenoHud) {
    for (Button* button : kenoHud->GetAllInChildren<Button>(Object::Search::All))
      button->interactable = interactable;
  }
  for (const auto& button : {eraseAllButton, quikPickAllButton, betOneAllButton}) {
    if (button) button->interactable = interactable;
  }
}

void KenoScene::disableUI() {
  LogInfo("disable the UI");
  SetControlsInteractable(false);
  if (autoSpinActive) startButton->interactable = true;  // It is how auto-spin is stopped.
}

void KenoScene::enableUI() { SetControlsInteractable(true); }

void KenoScene::enableControlCardUI() {
  HideCards();
  for (const auto& button : {eraseButton, quikPickButton, betOneButton, betMaxButton})
    button->interactable = false;
  // These come back on even when a round shows the control view, so DropRound has to call
  // disableUI again afterwards.
  for (const auto& button : {menuButton, betControlButton, buyCreditsButton, hotColdButton, speedButton}) {
    button->interactable = true;
  }
  // Only switches on: with nothing playable, the button stays as the caller left it.
  if (AnyCardPlayable()) startButton->interactable = true;
  UpdateBetDisplay();
}

// Undoes all that a round switched off, less what has no use in the control view.
void KenoScene::RestoreControls() {
  enableUI();
  if (!controlCard) return;
  controlCard->setPicking(false);
  enableControlCardUI();
}

}  // namespace Dervanto
