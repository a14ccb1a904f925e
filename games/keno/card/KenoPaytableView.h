// A keno card: a board with up to ten picks, a bet multiple and a pay table. It plays and pays the same
// whether or not it has ever been on screen.
#pragma once

#include <vector>

#include "games/keno/card/KenoHint.h"
#include "games/keno/card/KenoNumberButton.h"
#include "games/keno/card/KenoRows.h"
#include "games/keno/rules/Keno.h"
#include "games/keno/rules/SavedPicks.h"

namespace Dervanto {

inline constexpr const char* kKenoIdleHint = "PICK NUMBERS AND TOUCH START";

class KenoPaytableView : public KenoHint {
 public:
  Handle<Keno> kenoGame;     // The table in play. Its object's name is part of the saved picks' key.
  Handle<Keno> kenoGameNew;  // Optional: takes its place for players who began with it.
  std::vector<Handle<KenoPaytableRow>> winRows;
  Handle<Object> noRowsNote;  // Optional: shown in place of an empty pay table.
  KenoBoard kenoNumberButtons;
  Handle<Label> markedLabel;
  Handle<Label> hitLabel;
  int pickCount = 0;
  int currentHit = 0;
  Handle<Object> winStarImage;  // Goes on the pick that the last ball hit; a label in it shows the number.
  Handle<Object> fourTimesIcon;
  bool bonusHit = false;     // The last ball hit a pick, on a card with the 4x bonus.
  bool lastBallHit = false;  // The last ball hit a pick.
  bool FourTimesBonusEnabled = false;
  int currentBetMultiple = 1;  // 0 when the card is not bet.
  bool bonusModeActive = false;
  Handle<Object> betTopBox;
  Handle<Object> betBottomBox;
  Template numberTemplate;
  Sprite pickImage;  // Optional: the ball of this card's picks.

  // Chooses the table and builds the board. Once, before anything else.
  void InitGame();
  // The last character of the object's name, by which the control card and the bet label know the card.
  char Digit() const { return object().name.back(); }

  // Picks and bet.

  // Picks the number, or gives it up when it is picked.
  void SelectNumber(int number);
  bool HasPick(int number) const { return kenoNumberButtons.at(number - 1)->selected; }
  void ClickErase();
  KenoNumberSet Picks() const;
  // Makes the card hold these picks at this bet, saving the picks when they differ; for a round charged in an
  // earlier run.
  void SetPicksAndBet(const KenoNumberSet& picks, int betMultiple);
  // As many new numbers as the card holds, or ten on an empty card.
  void QuickPick();
  void ClickBet1();
  void ClickBetMax();
  void SetBetMultiple(int betMultiple) { currentBetMultiple = betMultiple; }
  bool isPlayable() const { return pickCount >= kenoGame->GetMinPicks() && currentBetMultiple > 0; }
  // What a round charges for this card, in credits. A card below its table's minimum is charged too.
  int BetUnits() const { return pickCount > 0 ? currentBetMultiple : 0; }

  void SaveSelection(int number, bool selected) { Saved().Set(number, selected); }
  void RestoreSelections();
  void ClearSavedSelections() { Saved().Clear(); }

  // The pay table's rows.

  void updatePickCount();
  void UpdatePaytableValues();
  void multiplyPaytableValues(int multiplier);
  void ClearWinRows();
  void HighlightWinRow();
  bool hasActiveWinRow() const { return winRows.front()->object().activeSelf(); }

  // A round.

  void PlayKeno() { hitLabel->SetText("HIT 0"); }
  // Adds the marking of one ball, the first being 1, to the round's sequence. True when the card picked it.
  bool DropKenoBall(int randomKenoNumber, const Sequence& kenoPick, int ballNumber);
  // The credits won in the finished draw. It also shows the 4x pays when they apply.
  int getPayout();
  void clearResult();
  void resetGame();
  void setUIEnabled(bool enabled) { picking = !enabled; }
  void EnterBonusMode() { SetBonusMode(true, "BONUS MODE WIN X2"); }
  void ExitBonusMode() { SetBonusMode(false, kKenoIdleHint); }

  bool isLastBallHit() const { return lastBallHit; }
  int getHits() const { return currentHit; }
  int getBetMultiple() const { return currentBetMultiple; }
  int getPickCount() const { return pickCount; }

 private:
  void Update() override;

  void ChooseTable();
  SavedPicks Saved() const { return SavedPicks(kenoGame->object().name + "_" + object().name); }
  void ClearPicks();
  void MarkBall(int number, int ballNumber);
  void ShowStarOn(KenoNumberButton& square);
  void HideFourTimesMarks();
  void SetBonusMode(bool active, const char* hint);
};

}  // namespace Dervanto
