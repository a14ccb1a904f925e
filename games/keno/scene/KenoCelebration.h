// Makes a fuss of wins and bonuses: coins and a fanfare, and a banner for the big moments. It only shows, and
// never holds the game up.
#pragma once

#include "games/videopoker/views/WinCelebration.h"

namespace Dervanto {

class KenoCelebration : public Component {
 public:
  Handle<WinCelebration> coins;
  Handle<AudioSource> bonusSound;
  Handle<AudioSource> consolationSound;  // For a round that pays less than it cost.

  void OnRoundWon(int credits, int creditsBet);
  void OnBonusStarted(int freeRounds);
  void OnBonusEnded(int credits);
};

}  // namespace Dervanto
