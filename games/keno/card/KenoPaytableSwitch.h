// The control card of the multi-card modes: one board that shows every card's picks, and a row for each card
// with its bet, picks, hits and pays. Its board cannot be pressed.
#pragma once

#include <vector>

#include "games/keno/card/KenoPaytableView.h"

namespace Dervanto {

class KenoPaytableSwitch : public KenoHint {
 public:
  bool picked = false;  // A round's result is shown; only then does the pays column show anything.
  Sprite BallMultiHit;  // For a number that several cards picked.
  Sprite BallNoHit;     // For a drawn number that none picked.
  std::vector<Handle<KenoPaytableView>> kenoCards;
  KenoBoard kenoNumberButtons;
  std::vector<Handle<KenoPayoutRow>> kenoPayoutRows;  // One for each card,
  std::vector<Sprite> hitImages;                      // and so is this.
  Handle<Object> betTopBox;
  Handle<Object> betBottomBox;
  Template numberTemplate;

  void InitGame();
  // Shows the cards' present picks and bets on an unmarked board.
  void Refresh();
  void UpdateHitsAndPays();
  void UpdateFlashingMessage();

  // Adds the marking of one ball to the round's sequence. True when any card picked it.
  bool DropKenoBall(int randomKenoNumber, const Sequence& kenoPick, int ballNumber);
  void setPicking(bool value) { picking = value; }
  void showPayout();
  // Forgets the draw, on the cards' hit counts as well.
  void clearResult();

 private:
  void OnEnable() override { UpdateFlashingMessage(); }
  void Start() override { UpdateFlashingMessage(); }
  void Update() override;

  // The indices of the cards that picked the number.
  std::vector<int> CardsThatPicked(int number) const;
  void ShowPicksOf(KenoNumberButton& square, bool classic);
};

}  // namespace Dervanto
