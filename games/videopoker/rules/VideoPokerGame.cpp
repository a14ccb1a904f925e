/*
 * Turns five cards into a win result and keeps the progressive jackpot within its limits. ReadHand
 * counts the cards, has the variant's GetHandType classify the counts, and passes the type to
 * ShowResultOf, which looks up its row. UpdateJackpot, ResetJackpot and AddToJackpot write through
 * StoreJackpot, so the field and the stored value change together. Their limits come from the
 * royal flush's row, which must be in the pay table before they run.
 */
#include "games/videopoker/rules/VideoPokerGame.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"

namespace Dervanto {
namespace {

constexpr PaytableItem kNoWin{"Play 5 Credits", 0, {0, 0, 1, 1}};

// Where a progressive jackpot starts and the most that it may be, in multiples of the royal flush's row.
constexpr int kJackpotStart = 500;
constexpr int kJackpotCap = 10'000;

bool LiesTenToAce(std::span<const Card> hand) {
  using enum Card::Rank;
  return std::ranges::equal(hand, std::array{Ten, Jack, Queen, King, Ace}, {}, &Card::rank);
}

}  // namespace

std::int64_t MostHandPay(std::span<const PaytableRow> rows) {
  std::int64_t most = kFixedJackpot;
  for (const auto& [type, item] : rows) {
    most = std::max(most, std::int64_t{item.payout} * kMaxCoins);
    // A royal row of 250 gives 250 * 10,000 = 2,500,000 credits. Widening before the
    // multiplication keeps a large payout from overflowing an int.
    if (type == PokerHandType::ROYAL_FLUSH) most = std::max(most, std::int64_t{item.payout} * kJackpotCap);
  }
  return most;
}

void VideoPokerGame::SetUpRules() {
  paytable = {};
  counters_ = {};
  jokersWild = 0;
  deucesWild = false;
  sequentialRoyal = false;
  // A progressive table keeps the jackpot it has, which the fixed amount would otherwise replace.
  if (!progressive) jackpot = JackpotWinPayout;
}

void VideoPokerGame::ReadHand(std::span<const Card> hand) {
  using enum PokerHandType;
  if (hand.size() != kHandSize) throw std::invalid_argument("A video poker hand has five cards");
  counters_.Count(hand.first<kHandSize>(), deucesWild, jokersWild > 0);

  PokerHandType type = GetHandType();
  if (type == ROYAL_FLUSH && sequentialRoyal && LiesTenToAce(hand)) type = SEQUENTIAL_ROYAL_FLUSH;
  ShowResultOf(type);
}

void VideoPokerGame::ShowResultOf(PokerHandType type) {
  const PaytableItem* row = paytable.Find(type);
  const PaytableItem& result = row ? *row : kNoWin;
  winResult = row ? type : PokerHandType::HIGH_CARD;
  winString = result.name;
  winAmount = result.payout;
  winColor = result.color;
  // A row that pays 0 still supplies its type and name, yet doesn't count as a win.
  winningHand = result.payout != 0;
}

void VideoPokerGame::UpdateJackpot() {
  const std::optional<std::int64_t> stored = StoredLong(JackpotKey(), 1);
  if (stored && *stored <= RoyalPayout() * kJackpotCap) {
    StoreJackpot(*stored);
  } else {
    ResetJackpot();
  }
}

void VideoPokerGame::ResetJackpot() {
  StoreJackpot(RoyalPayout() * kJackpotStart);
  LogInfo("reset the jackpot to {}", jackpot);
}

void VideoPokerGame::AddToJackpot(std::int64_t betMultiple) {
  LogInfo("add jackpot: {}", betMultiple);
  // The part of a bet that would pass the cap is dropped: with a cap of 2,500,000, adding 5 to
  // 2,499,999 stores 2,500,000.
  StoreJackpot(std::min(jackpot + betMultiple, RoyalPayout() * std::int64_t{kJackpotCap}));
  LogInfo("new jackpot: {}", jackpot);
}

void VideoPokerGame::StoreJackpot(std::int64_t credits) {
  jackpot = credits;
  PrefsX::SetLong(JackpotKey(), jackpot);
}

}  // namespace Dervanto
