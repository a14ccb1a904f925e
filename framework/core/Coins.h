// The player's coin balance, in cents: short ways to the item "coin" of the inventory "currency".
#pragma once

#include <cstdint>

#include "platform/engine/Preferences.h"

namespace Dervanto {

class Inventory;

Inventory& PlayerInventory();
std::int64_t CoinBalance();

// Adds the coins and saves the record. To store a "paid" mark with them, hold a Preferences::Batch. Throws
// for a negative amount.
void CreditCoins(std::int64_t amount);
// Takes the coins and saves the record; false, with nothing changed, when the balance does not cover them or
// the store can't save (StoreRefusesWrites).
bool ChargeCoins(std::int64_t amount);
// The same two within the caller's batch, which saves them with whatever else it holds: the stake with its
// round, the win with the end of it.
void AddCoins(const engine::Preferences::Batch& batch, std::int64_t amount);
bool TakeCoins(const engine::Preferences::Batch& batch, std::int64_t amount);
void AddCoins(const engine::Preferences::Batch&&, std::int64_t) = delete;
bool TakeCoins(const engine::Preferences::Batch&&, std::int64_t) = delete;
// The latest amount that the balance did not cover, or 0 once a charge has gone through since. The prompt
// for a player who ran out reads it to know when it has done its work.
std::int64_t RefusedCharge();
// While the latest flush of the store has failed, no stake is taken: a round played then would be lost at the
// quit.
bool StoreRefusesWrites();

// These stop at the 64-bit limits.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);
std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b);

}  // namespace Dervanto
