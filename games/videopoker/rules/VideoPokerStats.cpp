/*
 * Keeps play statistics in the preferences, where a missing counter reads as 0. AddHandPlayed
 * counts single hands and doesn't flush; AddRoundPlayed judges a round by its total win, updates
 * the records and flushes. The current run of wins is held in PerGame, and only its longest length
 * is stored.
 */
#include "games/videopoker/rules/VideoPokerStats.h"

#include <limits>

#include "framework/core/Cash.h"
#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"

namespace Dervanto {
namespace {

constexpr char kHandsPlayed[] = "stat_video_poker_hands_played";
constexpr char kHandsWon[] = "stat_video_poker_hands_won";
constexpr char kRoyalFlushesWon[] = "stat_video_poker_royal_flushes_won";
constexpr char kJackpotsWon[] = "stat_video_poker_jackpots_won";
constexpr char kTotalWins[] = "stat_video_poker_total_wins";
constexpr char kLongestRun[] = "stat_video_poker_consecutive_wins";
constexpr char kHighestWin[] = "stat_video_poker_highest_win";

struct CurrentRun {
  int consecutiveWins = 0;
};

int Counter(std::string_view key) { return StoredInt(key).value_or(0); }

void Increment(std::string_view key) {
  const int count = Counter(key);
  // At the largest int the counter stays where it is, since adding 1 would overflow.
  if (count < std::numeric_limits<int>::max()) Prefs().SetInt(key, count + 1);
}

std::int64_t HighestWin() { return StoredLong(kHighestWin).value_or(0); }

}  // namespace

void VideoPokerStats::AddHandPlayed(std::int64_t winAmount, std::string_view /*machine*/, int betCount,
                                    PokerHandType handType, bool jackpot) {
  LogInfo("AddHandPlayed {} {} {}", winAmount, HandTypeName(handType), betCount);
  Increment(kHandsPlayed);
  // A hand that wins nothing counts as played and no more, whatever its type or the jackpot
  // argument.
  if (winAmount <= 0) return;
  Increment(kHandsWon);
  if (handType == PokerHandType::ROYAL_FLUSH) Increment(kRoyalFlushesWon);
  if (jackpot) Increment(kJackpotsWon);
}

void VideoPokerStats::AddRoundPlayed(std::int64_t totalWin, int handCount, std::string_view machine) {
  LogInfo("AddRoundPlayed {} {} {}", totalWin, handCount, machine);
  int& run = PerGame<CurrentRun>().consecutiveWins;
  if (totalWin > 0) {
    ++run;
    // With a record of 4, the fourth win in a row stores nothing and the fifth stores 5.
    if (run > Counter(kLongestRun)) Prefs().SetInt(kLongestRun, run);
    if (totalWin > HighestWin()) PrefsX::SetLong(kHighestWin, totalWin);
    // Counts winning rounds, not hands or credits: a round in which three of ten hands win adds 1.
    Increment(kTotalWins);
  } else {
    run = 0;
  }
  Prefs().Flush();
}

int VideoPokerStats::GetHandsPlayed() {
  const int hands = Counter(kHandsPlayed);
  LogInfo("handsPlayed {}", hands);
  return hands;
}

int VideoPokerStats::GetTotalWins() { return Counter(kTotalWins); }

// Gives the stored record, not the run in progress.
int VideoPokerStats::GetConsecutiveWins() { return Counter(kLongestRun); }

// The record is kept in coins and converted only here, when it is read.
double VideoPokerStats::GetBiggestCashWin() {
  const double dollars = CoinsInDollars(HighestWin());
  LogInfo("biggest win {}", dollars);
  return dollars;
}

int VideoPokerStats::GetRoyalFlushesWon() { return Counter(kRoyalFlushesWon); }

}  // namespace Dervanto
