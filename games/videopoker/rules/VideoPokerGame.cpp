#include "games/videopoker/rules/VideoPokerGame.h"

#include <algorithm>
#include <stdexcept>

namespace Dervanto {
namespace {

constexpr PaytableItem kNoWin{"Play 5 Credits", 0, {0, 0, 1, 1}};

bool LiesTenToAce(std::span<const Card> hand) {
  using enum Card::Rank;
  return std::ranges::equal(hand, std::array{Ten, Jack, Queen, King, Ace}, {}, &Card::rank);
}

}  // namespace

void VideoPokerGame::SetUpRules() {
  paytable = {};
  counters_ = {};
  jokersWild = 0;
  deucesWild = false;
  sequentialRoyal = false;
  if (!progressive) jackpot = JackpotWinPayout;
}

void VideoPokerGame::ReadHand(std::span<const Card> hand) {
  using enum PokerHandType;
  if (hand.size() != kHandSize) throw std::invalid_argument("A video poker hand has five cards");
  counters_.Count(hand.first<kHandSize>(), deucesWild, jokersWild > 0);

  PokerHandType type = GetHandType();
  if (type == ROYAL_FLUSH && sequentialRoyal && LiesTenToAce(hand)) type = SEQUENTIAL_ROYAL_FLUSH;

  const PaytableItem* row = paytable.Find(type);
  const PaytableItem& result = row ? *row : kNoWin;
  winResult = row ? type : HIGH_CARD;
  winString = result.name;
  winAmount = result.payout;
  winColor = result.color;
  winningHand = result.payout != 0;
}

}  // namespace Dervanto
