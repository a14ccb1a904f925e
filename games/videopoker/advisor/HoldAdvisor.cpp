// The 32 holds have 2,598,960 draws between them, but a pay depends only on the ranks and on whether the
// suits all match. So the draws are counted by their ranks, which leaves about 20,000 patterns to look at.
#include "games/videopoker/advisor/HoldAdvisor.h"

#include <stdexcept>

namespace VideoPoker {
namespace {

using Dervanto::Card;
using Dervanto::kHandSize;

constexpr int kRanks = 13;  // Numbered from 0, the Two.
constexpr int kSuits = 4;
constexpr unsigned kAllSuits = 0b1111;

constexpr int RankIndex(Card::Rank rank) {
  return static_cast<int>(rank) - static_cast<int>(Card::Rank::Two);
}
constexpr unsigned SuitBit(Card::Suit suit) { return 1u << static_cast<int>(suit); }
// How many suits each set of suits holds.
constexpr int kSuitCount[kAllSuits + 1] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
// kChoose[n][k]: the ways to take k of the n cards that are left of a rank.
constexpr int kChoose[kSuits + 1][kSuits + 1] = {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1}};

// Sets of ranks.
constexpr unsigned kFiveInARow = 0b11111;
constexpr unsigned kRoyal = kFiveInARow << RankIndex(Card::Rank::Ten);
constexpr unsigned kWheel = 1u << RankIndex(Card::Rank::Ace) | 0b1111;

// Credits for the whole stake.
struct Schedule {
  explicit Schedule(std::int64_t bet)
      : highPair(bet),
        twoPair(2 * bet),
        trips(3 * bet),
        straight(4 * bet),
        flush(6 * bet),
        fullHouse(9 * bet),
        quads(20 * bet),
        straightFlush(40 * bet),
        royal(bet >= 5 ? 4000 : 250 * bet) {}

  std::int64_t highPair, twoPair, trips, straight, flush, fullHouse, quads, straightFlush, royal;
};

// The ranks of a hand, or of as much of it as has been chosen.
struct Pattern {
  // Adds a card to the `already` cards that the pattern has of its rank.
  void Add(int rank, int already) {
    ranks |= 1u << rank;
    matches += already;
    highPair |= already > 0 && rank >= RankIndex(Card::Rank::Jack);
  }

  unsigned ranks = 0;
  // How many ways two of the cards have the same rank. For five cards this alone names the groups.
  int matches = 0;
  bool highPair = false;
  unsigned flushSuits = kAllSuits;  // The suits in which all of these ranks can be had.
};

// Adds up the pay of every draw to one hold.
class DrawCounter {
 public:
  DrawCounter(std::span<const Card> hand, unsigned mask, int bet) : pays_(bet) {
    suitsLeft_.fill(kAllSuits);
    Pattern held;
    int missing = kHandSize;
    for (int i = 0; i < kHandSize; ++i) {
      const int rank = RankIndex(hand[i].rank);
      suitsLeft_[rank] &= ~SuitBit(hand[i].suit);
      if (!(mask >> i & 1)) continue;
      held.Add(rank, held_[rank]++);
      held.flushSuits &= SuitBit(hand[i].suit);
      --missing;
    }
    Draw(held, missing, 0, 1);
  }

  double ExpectedPay() const { return static_cast<double>(totalPay_) / static_cast<double>(draws_); }

 private:
  // Completes the pattern, which can come about in `ways` ways, with cards of `firstRank` and above.
  void Draw(const Pattern& pattern, int missing, int firstRank, int ways) {
    if (missing == 0) {
      draws_ += ways;
      totalPay_ += Pay(pattern, ways);
      return;
    }
    for (int rank = firstRank; rank < kRanks; ++rank) {
      const int left = kSuitCount[suitsLeft_[rank]];
      Pattern next = pattern;
      next.flushSuits &= suitsLeft_[rank];
      for (int taken = 1; taken <= left && taken <= missing; ++taken) {
        next.Add(rank, held_[rank] + taken - 1);
        Draw(next, missing - taken, rank + 1, ways * kChoose[left][taken]);
      }
    }
  }

  // What the `ways` hands of a complete pattern pay together.
  std::int64_t Pay(const Pattern& pattern, int ways) const {
    switch (pattern.matches) {
      case 1:
        return pattern.highPair ? ways * pays_.highPair : 0;
      case 2:
        return ways * pays_.twoPair;
      case 3:
        return ways * pays_.trips;
      case 4:
        return ways * pays_.fullHouse;
      case 6:
        return ways * pays_.quads;
    }
    const int flushes = kSuitCount[pattern.flushSuits];
    const unsigned lowestRank = pattern.ranks & -pattern.ranks;
    if (pattern.ranks != lowestRank * kFiveInARow && pattern.ranks != kWheel) return flushes * pays_.flush;
    return (ways - flushes) * pays_.straight +
           flushes * (pattern.ranks == kRoyal ? pays_.royal : pays_.straightFlush);
  }

  Schedule pays_;
  std::array<unsigned, kRanks> suitsLeft_;  // Of each rank, the suits that were not dealt.
  std::array<int, kRanks> held_{};
  std::int64_t totalPay_ = 0;
  std::int64_t draws_ = 0;
};

bool IsFiveDifferentPlainCards(std::span<const Card> hand) {
  std::array<unsigned, kRanks> seen{};
  for (const Card& card : hand) {
    const int rank = RankIndex(card.rank);
    if (rank < 0 || rank >= kRanks || static_cast<unsigned>(card.suit) >= kSuits) return false;
    if (seen[rank] & SuitBit(card.suit)) return false;
    seen[rank] |= SuitBit(card.suit);
  }
  return hand.size() == kHandSize;
}

}  // namespace

HoldAdvice AdviseHold(std::span<const Card> hand, int bet) {
  if (!IsFiveDifferentPlainCards(hand)) {
    throw std::invalid_argument("The hold advisor needs five different cards, and no joker");
  }
  HoldAdvice advice;
  for (std::uint32_t mask = 0; mask < kHoldCount; ++mask) {
    // Each value is one division of exact integers, so holds that tie compare as equal.
    advice.expectedPay[mask] = DrawCounter(hand, mask, bet).ExpectedPay();
    if (advice.expectedPay[mask] > advice.expectedPay[advice.bestmask]) advice.bestmask = mask;
  }
  advice.bestev = advice.expectedPay[advice.bestmask];
  return advice;
}

}  // namespace VideoPoker
