// The rows of a card's pay table and of the control card.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// So many hits pay so many credits.
class KenoPaytableRow : public Component {
 public:
  Handle<Label> hitLabel;
  Handle<Label> valueLabel;
  Handle<Object> winMark;  // Optional: shown on the winning row, so that colour is not its only sign.

  void SetWinning(bool winning) {
    hitLabel->color = valueLabel->color = winning ? Color{1, 0, 0, 1} : Color::White();
    if (winMark) winMark->SetActive(winning);
  }
};

// One card's line on the control card.
class KenoPayoutRow : public Component {
 public:
  Handle<Label> bet;
  Handle<Label> hit;
  Handle<Label> pick;
  Handle<Label> pays;
  Handle<Object> winMark;  // Optional: shown while the card has won.
};

}  // namespace Dervanto
