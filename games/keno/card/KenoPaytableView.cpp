/*
 * Holds a card's picks, bet and pay table, and scores it through a draw. The picks live in the
 * board's squares, with pickCount kept in step, and SelectNumber saves each change as it is made.
 * In a round each queued ball runs MarkBall, which counts hits; getPayout then looks up hits and
 * picks in the table. clearResult removes the marks and resetGame zeroes the hits, so a card needs
 * both before its next draw.
 */
#include "games/keno/card/KenoPaytableView.h"

#include <random>

#include "framework/core/PSPlayer.h"
#include "framework/ui/Dialogs.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Random.h"

namespace Dervanto {
namespace {

constexpr const char* kNewKenoKey = "new_keno";
constexpr int kLastNewPlayerSession = 4;

}  // namespace

void KenoPaytableView::InitGame() {
  ChooseTable();
  kenoNumberButtons = BuildKenoBoard(numberTemplate, *betTopBox, *betBottomBox);
  if (pickImage) {
    for (const auto& square : kenoNumberButtons) square->ballImage->sprite = pickImage;
  }
  HideFourTimesMarks();
}

// Long-standing players keep the table they know; whoever meets keno as a newcomer gets the second one for
// good.
void KenoPaytableView::ChooseTable() {
  // Sessions up to the fourth write the key; later ones only look for it. A player whose first run
  // of this code is session 5 therefore stays with the first table.
  if (PSPlayer::Instance().GetSessionCount() <= kLastNewPlayerSession) {
    Prefs().SetInt(kNewKenoKey, 1);
    Prefs().Flush();
  }
  // The table's object name is part of the saved picks' key, so this swap has to come before picks
  // are loaded or saved.
  if (Prefs().HasKey(kNewKenoKey) && kenoGameNew) kenoGame = kenoGameNew;
}

void KenoPaytableView::Update() {
  if (!bonusModeActive) Blink();
}

void KenoPaytableView::SelectNumber(int number) {
  KenoNumberButton& square = *kenoNumberButtons.at(number - 1);
  if (square.selected) {
    --pickCount;
    square.deselectNumber();
  } else if (pickCount >= kKenoMaxPicks) {
    // An eleventh pick is turned away before anything is counted or saved.
    GenericDialog::Show(kGameScreenPlacement, "Max Picks Reached", "You may pick 10 numbers max");
    return;
  } else {
    ++pickCount;
    square.selectNumber();
    square.Pop();
  }
  SaveSelection(number, square.selected);
  updatePickCount();
}

void KenoPaytableView::ClearPicks() {
  clearResult();
  for (const auto& square : kenoNumberButtons) square->deselectNumber();
  ClearSavedSelections();
  // The pay rows still show the old pick count here; each caller ends with updatePickCount, which
  // redraws them.
  pickCount = 0;
}

void KenoPaytableView::ClickErase() {
  ClearPicks();
  currentBetMultiple = 0;
  updatePickCount();
}

KenoNumberSet KenoPaytableView::Picks() const {
  KenoNumberSet picks;
  for (int number = 1; number <= kKenoNumbers; ++number) picks.set(number - 1, HasPick(number));
  return picks;
}

void KenoPaytableView::SetPicksAndBet(const KenoNumberSet& picks, int betMultiple) {
  if (picks != Picks()) {
    // Clearing and then picking up to ten numbers saves many times over; the batch spans them all.
    const Preferences::Batch oneFlush(Prefs());
    ClearPicks();
    for (int number = 1; number <= kKenoNumbers; ++number) {
      if (picks.test(number - 1)) SelectNumber(number);
    }
  }
  currentBetMultiple = betMultiple;
  updatePickCount();
}

void KenoPaytableView::QuickPick() {
  const Preferences::Batch oneFlush(Prefs());
  // Read before ClearPicks, which sets pickCount to 0.
  const int wanted = pickCount > 0 ? pickCount : kKenoMaxPicks;
  ClearPicks();

  // A generator of its own, so that picking never moves the stream that the draw comes from.
  std::mt19937 generator(RandomSeed());
  std::uniform_int_distribution<int> anyNumber(1, kKenoNumbers);
  while (pickCount < wanted) {
    const int number = anyNumber(generator);
    // A repeated number is drawn again, because SelectNumber would give up a pick already held.
    if (!HasPick(number)) SelectNumber(number);
  }
  // After ClickErase the bet is 0, which would leave the new picks unplayable.
  if (currentBetMultiple == 0) currentBetMultiple = 1;
  updatePickCount();
}

void KenoPaytableView::ClickBet1() {
  // Steps by one and wraps from the maximum to 1; an erased card goes from 0 to 1.
  currentBetMultiple = currentBetMultiple % kKenoMaxBetMultiple + 1;
  UpdatePaytableValues();
}

void KenoPaytableView::ClickBetMax() {
  currentBetMultiple = kKenoMaxBetMultiple;
  UpdatePaytableValues();
}

void KenoPaytableView::RestoreSelections() {
  if (const std::optional<KenoNumberSet> picks = Saved().Load()) {
    for (int i = 0; i < kKenoNumbers; ++i) {
      // Sets the square directly, since SelectNumber would save the pick again and pop it. The
      // count is therefore set by hand below.
      if (picks->test(i)) kenoNumberButtons[i]->selectNumber();
    }
    pickCount = static_cast<int>(picks->count());
    currentBetMultiple = 1;
  }
  updatePickCount();
}

void KenoPaytableView::updatePickCount() {
  UpdatePaytableValues();
  markedLabel->SetText(fmt::format("MARKED {}", pickCount));
  hitLabel->SetText("HIT 0");
}

void KenoPaytableView::UpdatePaytableValues() {
  ClearWinRows();
  multiplyPaytableValues(1);
}

// Fills rows from the front, skipping hit counts that pay nothing: if three picks pay only on 2
// and 3 hits, those take rows 0 and 1. It hides no rows itself, so a changed pick count must go
// through UpdatePaytableValues, which clears them first.
void KenoPaytableView::multiplyPaytableValues(int multiplier) {
  std::size_t rowsUsed = 0;
  for (int hits = 0; hits <= pickCount; ++hits) {
    const int pay = multiplier * kenoGame->GetPayValue(hits, pickCount);
    if (pay <= 0) continue;
    KenoPaytableRow& row = *winRows.at(rowsUsed++);
    row.hitLabel->SetText(std::to_string(hits));
    row.valueLabel->SetText(std::to_string(pay * currentBetMultiple));
    row.object().SetActive(true);
  }
  if (noRowsNote) noRowsNote->SetActive(rowsUsed == 0);
}

void KenoPaytableView::ClearWinRows() {
  for (const auto& row : winRows) {
    row->object().SetActive(false);
    row->SetWinning(false);
  }
}

void KenoPaytableView::HighlightWinRow() {
  const std::string hits = std::to_string(currentHit);
  for (const auto& row : winRows) {
    // A row's place does not tell its hit count, as rows are packed, so the label is compared
    // instead.
    if (row->hitLabel->text() == hits) row->SetWinning(true);
  }
}

bool KenoPaytableView::DropKenoBall(int randomKenoNumber, const Sequence& kenoPick, int ballNumber) {
  kenoPick.AppendCallback(
      Guard([this, randomKenoNumber, ballNumber] { MarkBall(randomKenoNumber, ballNumber); }));
  // Answers at once from the picks, while the mark and the hit count wait for the sequence to
  // reach this ball.
  return HasPick(randomKenoNumber);
}

void KenoPaytableView::MarkBall(int number, int ballNumber) {
  KenoNumberButton& square = *kenoNumberButtons[number - 1];
  square.hitNumber();
  // A miss is drawn on the square but changes neither the hit count nor the last-ball flags.
  if (!square.selected) return;

  hitLabel->SetText(fmt::format("HIT {}", ++currentHit));
  if (ballNumber != kKenoBalls) return;
  lastBallHit = true;
  if (FourTimesBonusEnabled) {
    bonusHit = true;
    ShowStarOn(square);
  }
}

void KenoPaytableView::ShowStarOn(KenoNumberButton& square) {
  square.HideBall();
  // As the square's child, the star stays on it when the window turns.
  winStarImage->SetParent(square.object());
  winStarImage->SetLocalPosition({});
  if (auto* label = winStarImage->GetInChildren<Label>(Object::Search::All)) {
    label->SetText(std::to_string(square.number));
  }
  winStarImage->SetActive(true);
}

// A table pay of 5 at bet 2 gives 10 credits, or 40 with a last-ball factor of 4. The factor is
// applied to the table's own pay, not to the figures on show, so asking again does not multiply
// twice.
int KenoPaytableView::getPayout() {
  const int pay = kenoGame->GetPayValue(currentHit, pickCount);
  if (!(bonusHit && pay > 0 && FourTimesBonusEnabled)) return pay * currentBetMultiple;

  multiplyPaytableValues(kKenoLastBallFactor);
  fourTimesIcon->SetActive(true);
  return pay * kKenoLastBallFactor * currentBetMultiple;
}

void KenoPaytableView::HideFourTimesMarks() {
  if (fourTimesIcon) fourTimesIcon->SetActive(false);
  if (winStarImage) winStarImage->SetActive(false);
}

void KenoPaytableView::clearResult() {
  HideFourTimesMarks();
  bonusHit = lastBallHit = false;
  for (const auto& square : kenoNumberButtons) square->clearHit();
  UpdatePaytableValues();
}

void KenoPaytableView::resetGame() {
  updatePickCount();
  // clearResult leaves this count standing, and the next draw would add to it.
  currentHit = 0;
}

void KenoPaytableView::SetBonusMode(bool active, const char* hint) {
  SetHint(hint);
  // Update stops blinking in bonus mode, so the hint stays lit; on leaving, it starts dark and
  // blinking takes over.
  flashingInfo->SetActive(active);
  bonusModeActive = active;
}

}  // namespace Dervanto
