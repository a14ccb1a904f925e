/*
 * Turns credits into coins and a read hand into its pay: a winAmount of 9 at three coins pays 27
 * credits.
 */
#include "games/videopoker/table/Stake.h"

#include "framework/core/Coins.h"

namespace Dervanto {

std::int64_t Stake::InCoins(std::int64_t credits) const { return SaturatingMultiply(credits, betPerCredit); }

HandPay Stake::PayFor(const VideoPokerGame& game) const {
  if (!game.winningHand) return {};
  if (coins == kMaxCoins && game.winResult == PokerHandType::ROYAL_FLUSH) return {game.jackpot, true};
  return {game.winAmount * coins, false};
}

}  // namespace Dervanto
