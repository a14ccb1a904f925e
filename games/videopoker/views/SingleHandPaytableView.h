// The pay table of single-hand play: a row for each paying hand and a column for each number of coins.
#pragma once

#include <array>
#include <vector>

#include "games/videopoker/views/VideoPokerPaytableView.h"
#include "platform/engine/Template.h"

namespace Dervanto {

class SingleHandPaytableView : public VideoPokerPaytableView {
 public:
  std::array<Handle<Image>, kMaxCoins> payBoxes;
  Handle<Image> payoutTitleBox;
  Template paytableLineLabel;  // Carries a Label.
  Handle<Object>
      winMarker;  // Optional: a band that is laid over the winning row. It shares the boxes' middle.
  Color blue{0, 0, 0.25f, 1};
  Color red{1, 0, 0, 1};  // The column of the coins bet.

  void setVideoPokerGame(VideoPokerGame& game) override;
  void OnBet1() override { SelectColumn((currentPayboxIndex + 1) % kMaxCoins); }
  void OnBet5() override;
  void SetBetMultiple(int coins) override { SelectColumn(coins - 1); }
  void ClearWin() override;
  void HighlightWin(PokerHandType winningHand) override;

 private:
  struct Row {
    PokerHandType type;
    Handle<Label> name;
    std::array<Handle<Label>, kMaxCoins> pays;
  };

  void OnEnable() override { SelectColumn(currentPayboxIndex); }
  void LateUpdate() override;
  void SelectColumn(int index);
  Label& AddLabel(const Image& box, std::string name, std::string text, Align align);
  void LayOutRows();

  std::vector<Row> rows_;
  std::vector<Handle<Label>> labels_;
  int entryCount_ = 0;  // With those that pay nothing and are not shown.
  Vec2 laidOutFor_;
  PokerHandType lastWinningHand = PokerHandType::HIGH_CARD;
};

}  // namespace Dervanto
