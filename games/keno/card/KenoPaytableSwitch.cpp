/*
 * Mirrors all the cards on one board. It keeps no picks of its own: each refresh and each ball
 * asks the cards who holds a number. In a round DropKenoBall queues the markings, showPayout opens
 * the pays column, and clearResult closes it and resets the cards. Rows and hit images are matched
 * to cards by index, so those lists must keep the cards' order and length.
 */
#include "games/keno/card/KenoPaytableSwitch.h"

#include <algorithm>

#include "platform/ui/Controls.h"

namespace Dervanto {

void KenoPaytableSwitch::InitGame() {
  kenoNumberButtons = BuildKenoBoard(numberTemplate, *betTopBox, *betBottomBox);
  for (const auto& square : kenoNumberButtons) square->object().Get<Button>()->interactable = false;
}

void KenoPaytableSwitch::Update() {
  if (Blink()) UpdateFlashingMessage();
}

void KenoPaytableSwitch::UpdateFlashingMessage() {
  const bool playable = std::ranges::any_of(kenoCards, [](const auto& card) { return card->isPlayable(); });
  SetHint(playable ? "SELECT CARD OR TOUCH START" : "SELECT CARD");
}

std::vector<int> KenoPaytableSwitch::CardsThatPicked(int number) const {
  std::vector<int> indices;
  for (int i = 0; i < std::ssize(kenoCards); ++i) {
    if (kenoCards[i]->HasPick(number)) indices.push_back(i);
  }
  return indices;
}

void KenoPaytableSwitch::Refresh() {
  UpdateHitsAndPays();
  for (std::size_t i = 0; i < kenoCards.size(); ++i) {
    kenoPayoutRows[i]->bet->SetText(std::to_string(kenoCards[i]->getBetMultiple()));
    kenoPayoutRows[i]->pick->SetText(std::to_string(kenoCards[i]->getPickCount()));
  }
  const bool classic = IsClassicPickStyle();
  for (const auto& square : kenoNumberButtons) ShowPicksOf(*square, classic);
  UpdateFlashingMessage();
}

void KenoPaytableSwitch::ShowPicksOf(KenoNumberButton& square, bool classic) {
  const std::vector<int> owners = CardsThatPicked(square.number);
  const bool shared = owners.size() > 1;
  // A number held only by the card whose name ends in 2 is marked 2; held by two cards or more, it
  // is marked *.
  const std::string mark = owners.empty() ? "" : std::string(1, shared ? '*' : kenoCards[owners[0]]->Digit());

  // The owners may have changed since the last refresh, so the square starts out unpicked; this
  // also removes any draw mark.
  square.deselectNumber();
  if (!owners.empty()) {
    square.selectNumber();
    if (classic) square.ballImage->sprite = shared ? BallMultiHit : kenoCards[owners[0]]->pickImage;
  }
  // In this style a pick has no ball, so the mark takes the number's place on the square until
  // nobody holds it.
  if (!classic) square.numberLabel->SetText(owners.empty() ? std::to_string(square.number) : mark);
  if (square.markLabel) square.markLabel->SetText(mark);
}

void KenoPaytableSwitch::UpdateHitsAndPays() {
  for (std::size_t i = 0; i < kenoCards.size(); ++i) {
    KenoPayoutRow& row = *kenoPayoutRows[i];
    // Not asked for before the result is shown, because getPayout also switches the card's own
    // table to its 4x pays when they apply.
    const int credits = picked ? kenoCards[i]->getPayout() : 0;
    row.pays->SetText(std::to_string(credits));
    row.hit->SetText(std::to_string(kenoCards[i]->getHits()));
    if (row.winMark) row.winMark->SetActive(credits > 0);
  }
}

bool KenoPaytableSwitch::DropKenoBall(int randomKenoNumber, const Sequence& kenoPick, int /*ballNumber*/) {
  const std::vector<int> owners = CardsThatPicked(randomKenoNumber);
  const Handle<KenoNumberButton> square = kenoNumberButtons.at(randomKenoNumber - 1);
  square->ballImage->sprite = owners.empty()      ? BallNoHit
                              : owners.size() > 1 ? BallMultiHit
                                                  : hitImages[owners[0]];
  kenoPick.AppendCallback(Guard([this, square] {
    square->hitNumber();
    // The hit column reads the cards' own counts, so a card must have marked this ball earlier in
    // the sequence for the hit to show now.
    UpdateHitsAndPays();
  }));
  return !owners.empty();
}

void KenoPaytableSwitch::showPayout() {
  picked = true;
  UpdateHitsAndPays();
}

void KenoPaytableSwitch::clearResult() {
  for (const auto& square : kenoNumberButtons) square->clearHit();
  // Both this flag and the cards are reset before the rows are rewritten, so that hits and pays
  // come out as 0.
  picked = false;
  for (const auto& card : kenoCards) card->resetGame();
  UpdateHitsAndPays();
}

}  // namespace Dervanto
