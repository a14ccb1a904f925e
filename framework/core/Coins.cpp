/*
 * Reads and changes the player's coins, which are one item of an inventory held by PSPlayer, and
 * saves the record after each change. CreditCoins and ChargeCoins open a batch of their own and
 * pass it to AddCoins and TakeCoins, which do the work. TakeCoins also notes the amount of an
 * uncovered charge in the game's Refusal, where RefusedCharge finds it.
 */
#include "framework/core/Coins.h"

#include <limits>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/PSPlayer.h"
#include "platform/engine/PerGame.h"

namespace Dervanto {
namespace {

using Config = DefaultAppSpecificConstants;
using Limits = std::numeric_limits<std::int64_t>;

struct Refusal {
  std::int64_t amount = 0;
};

}  // namespace

Inventory& PlayerInventory() { return *PSPlayer::Instance().GetInventory(Config::DefaultInventoryName); }

std::int64_t CoinBalance() { return PlayerInventory().GetCount(Config::GameCurrencyName); }

bool StoreRefusesWrites() { return Prefs().Failure().has_value(); }

// The batch is not used here; asking for it makes the caller hold one open while the record is
// saved.
void AddCoins(const Preferences::Batch&, std::int64_t amount) {
  PlayerInventory().Add(Config::GameCurrencyName, amount);
  PSPlayer::Instance().Save();
}

bool TakeCoins(const Preferences::Batch&, std::int64_t amount) {
  // Comes before the deduction and the note, so a store that can't save changes neither the
  // balance nor RefusedCharge().
  if (StoreRefusesWrites()) return false;
  const bool taken = PlayerInventory().DeductInventory({{Config::GameCurrencyName, amount}});
  PerGame<Refusal>().amount = taken ? 0 : amount;
  if (taken) PSPlayer::Instance().Save();
  return taken;
}

std::int64_t RefusedCharge() { return PerGame<Refusal>().amount; }

void CreditCoins(std::int64_t amount) {
  const Preferences::Batch batch(Prefs());
  AddCoins(batch, amount);
}

bool ChargeCoins(std::int64_t amount) {
  const Preferences::Batch batch(Prefs());
  return TakeCoins(batch, amount);
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both numbers have the same sign, so the sign of b alone tells which
  // limit was passed.
  return b < 0 ? Limits::min() : Limits::max();
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // Neither factor can be 0 after an overflow, so differing signs mean a product below the
  // minimum.
  return (a < 0) != (b < 0) ? Limits::min() : Limits::max();
}

}  // namespace Dervanto
