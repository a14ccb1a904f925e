// The player's keno statistics, kept in the preference store. Nothing here flushes.
#pragma once

#include <cstdint>

namespace Dervanto {

class KenoStats {
 public:
  class Counter {
   public:
    explicit constexpr Counter(const char* key) : key_(key) {}
    std::int64_t Get() const;
    void Set(std::int64_t value) const;

   private:
    const char* key_;
  };

  static const Counter RoundsPlayed;  // Paid rounds, free rounds and bonus awards.
  static const Counter TotalWins;
  static const Counter BiggestWin;  // In coins.
  static const Counter ConsecutiveWins;
  static const Counter MostConsecutiveWins;

  static void RecordRound(std::int64_t coinsWon);
};

}  // namespace Dervanto
