// The pay table of multi-hand play: two columns of rows, each counting the hands that won it this round.
#pragma once

#include <string>
#include <vector>

#include "games/videopoker/views/VideoPokerPaytableView.h"
#include "platform/engine/Template.h"

namespace Dervanto {

class MultihandPaytableItem : public Component {
 public:
  Handle<Label> nameLabel;
  Handle<Label> valueLabel;
  Handle<Label> countLabel;
  Handle<Object> winLook;  // Optional; shown while the count is above 0.

  PokerHandType winResult = PokerHandType::HIGH_CARD;
  int value = 1;     // Credits per coin.
  int multiple = 1;  // The coins that the value label is for.
  int count = 1;
  int jackpot = 0;  // Unless 0, shown in place of the pay at five coins.

  void setName(std::string name) { nameLabel->SetText(std::move(name)); }
  void setValue(int payout);
  void setJackpotValue(int credits) { jackpot = credits; }
  void setCount(int hands);
  void addWin() { setCount(count + 1); }
  void setMultiple(int coins);

 private:
  void ShowPay(int credits);
};

class MultihandPaytableView : public VideoPokerPaytableView {
 public:
  int handsPlayed = 1;  // By its screen, the table hand included.
  Handle<Object> leftPaytable;
  Handle<Object> rightPaytable;
  Template paytableItem;  // Carries a MultihandPaytableItem, and an Image that takes the row's colour.
  std::vector<Handle<Label>> bets;  // Each shows the coins bet on a hand.
  Handle<Label> betTotalLabel;      // Optional.

  void setVideoPokerGame(VideoPokerGame& game) override;
  void OnBet1() override { SetCoins(GetBetMultiple() % kMaxCoins + 1); }
  void OnBet5() override;
  void SetBetMultiple(int coins) override { SetCoins(coins); }
  void ClearWin() override;
  void HighlightWin(PokerHandType winningHand) override;

 private:
  void LateUpdate() override;
  void SetCoins(int coins);
  void LayOutRows();

  std::vector<Handle<MultihandPaytableItem>> paylines;
  int rowsOnTheLeft_ = 0;
  Vec2 laidOutFor_;
};

}  // namespace Dervanto
