// The rules of one video poker variant: its pay table, its wild cards and its jackpot. It reads one hand at
// a time and keeps only the last result, so a caller copies what it needs right after ReadHand.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/Dervanto.h"
#include "games/videopoker/rules/HandCounters.h"
#include "games/videopoker/rules/Paytable.h"

namespace Dervanto {

// The most that can be bet on one hand.
inline constexpr int kMaxCoins = 5;
// What a royal flush pays in all at five coins, in credits, at a table without a progressive jackpot.
inline constexpr int kFixedJackpot = 4000;

// The most that one hand can pay under these rows, in credits: its highest row at five coins, or a royal
// flush's jackpot, fixed or grown to its cap.
std::int64_t MostHandPay(std::span<const PaytableRow> rows);

class VideoPokerGame : public Component, public PaytablePalette {
 public:
  using PokerHandType = Dervanto::PokerHandType;
  using PaytableItem = Dervanto::PaytableItem;

  // Fills in the title, the pay table and the wild cards. It runs when the component is created.
  virtual void SetUpRules();

  // Reads five cards, in their order on the table, into the win result. It allocates nothing, and throws
  // for any other number of cards.
  void ReadHand(std::span<const Card> hand);
  // Sets the win result as reading a hand of that type would.
  void ShowResultOf(PokerHandType type);
  const HandCounters& counters() const { return counters_; }

  // The progressive jackpot is stored under the variant's title, so all of its tables share it. These
  // don't flush: the jackpot reaches storage with the save of the coins that fed it or that it paid.

  // Loads the stored jackpot; one that is missing, or has outgrown its cap, starts afresh. It grows no
  // further than its cap.
  void UpdateJackpot();
  void ResetJackpot();
  void AddToJackpot(std::int64_t betMultiple);
  std::string getJackpotString() const { return std::to_string(jackpot); }

  std::string gameName;
  Paytable paytable;
  int jokersWild = 0;  // How many jokers the deck has.
  bool deucesWild = false;
  bool sequentialRoyal = false;  // A royal flush that lies in order, Ten to Ace, has a row of its own.

  // What a royal flush pays in all at five coins, in credits: the fixed amount, and the one in force.
  int JackpotWinPayout = kFixedJackpot;
  std::int64_t jackpot = 0;
  bool progressive = false;  // Set by the table before UpdateJackpot.

  // The win result. A hand without a row in the pay table reads as HIGH_CARD.
  PokerHandType winResult = PokerHandType::HIGH_CARD;
  std::string_view winString;
  std::int64_t winAmount = 0;  // Credits per coin bet.
  Color winColor;
  bool winningHand = false;

 protected:
  // Classifies the hand in `counters_`.
  virtual PokerHandType GetHandType() { return PokerHandType::HIGH_CARD; }

  HandCounters counters_;

 private:
  void OnCreate() override { SetUpRules(); }
  void StoreJackpot(std::int64_t credits);
  std::string JackpotKey() const { return gameName + "_jackpot"; }
  std::int64_t RoyalPayout() const { return paytable.At(PokerHandType::ROYAL_FLUSH).payout; }
};

}  // namespace Dervanto
