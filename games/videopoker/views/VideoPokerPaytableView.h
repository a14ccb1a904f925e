// The pay table above the cards. It also remembers the coins bet on each hand, from one variant to the next.
#pragma once

#include "games/videopoker/rules/VideoPokerGame.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

class VideoPokerPaytableView : public Component {
 public:
  int currentPayboxIndex = 0;  // The coins bet, less one.
  Handle<Label> betMultiplierLabel;

  // Builds the view anew for that variant.
  virtual void setVideoPokerGame(VideoPokerGame& /*game*/) { LogError("in base class set"); }
  // One more coin; five wraps to one.
  virtual void OnBet1() { LogError("in base class OnBet1"); }
  // Five coins, and the deal event.
  virtual void OnBet5() { LogError("in base class OnBet5"); }
  // So many coins, 1 to 5, at once.
  virtual void SetBetMultiple(int /*coins*/) { LogError("in base class SetBetMultiple"); }
  virtual void ClearWin() { LogError("in base class ClearWin"); }
  virtual void HighlightWin(PokerHandType /*winningHand*/) {}

  int GetBetMultiple() const { return currentPayboxIndex + 1; }
  void UpdateJackpotLabel() {
    if (jackpotLabel && videoPokerGame) jackpotLabel->SetText(videoPokerGame->getJackpotString());
  }

 protected:
  Handle<VideoPokerGame> videoPokerGame;
  Handle<Label> jackpotLabel;
};

}  // namespace Dervanto
