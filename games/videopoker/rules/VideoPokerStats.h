// The player's video poker statistics, kept in the preference store. The counters only grow.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/PSStats.h"
#include "games/videopoker/rules/PokerHandType.h"

namespace Dervanto {

class VideoPokerStats : public PSStats {
 public:
  // Once for each hand of a round. `winAmount` is in coins; `jackpot` says that it was paid as the jackpot.
  static void AddHandPlayed(std::int64_t winAmount, std::string_view machine, int betCount,
                            PokerHandType handType, bool jackpot);
  // Once for each round, after its hands; flushes the store. `totalWin` is in coins.
  static void AddRoundPlayed(std::int64_t totalWin, int handCount, std::string_view machine);

  static int GetHandsPlayed();
  // Rounds that won something.
  static int GetTotalWins();
  // The longest run of winning rounds. A run does not carry over a restart.
  static int GetConsecutiveWins();
  // The largest win of one round, in dollars.
  static double GetBiggestCashWin();
  static int GetRoyalFlushesWon();
};

}  // namespace Dervanto
