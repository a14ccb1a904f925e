// What a round was charged at. The same figures pay it, whatever the settings say by then.
#pragma once

#include <cstdint>

#include "games/videopoker/rules/VideoPokerGame.h"

namespace Dervanto {

struct HandPay {
  std::int64_t credits = 0;
  bool jackpot = false;
};

struct Stake {
  std::int64_t betPerCredit = 1;
  int coins = 1;  // On each hand.
  int hands = 1;

  std::int64_t Cost() const { return InCoins(coins * hands); }
  std::int64_t InCoins(std::int64_t credits) const;
  // For the hand that the rules read last. A royal flush at five coins pays the jackpot in place of its row.
  HandPay PayFor(const VideoPokerGame& game) const;
};

}  // namespace Dervanto
