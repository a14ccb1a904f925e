/*
 * Keeps counts by item name and announces their changes. The plain operations wrap the silent
 * ones, which check their arguments before they touch the map, and raise the event afterwards, so
 * that a refused change announces nothing. An absent item counts as 0.
 */
#include "framework/core/Inventory.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/Notifications.h"

namespace Dervanto {
namespace {

void CheckArguments(const std::string& itemName, std::int64_t amount = 0) {
  if (itemName.empty()) throw std::invalid_argument("itemName: must not be empty");
  if (amount < 0) throw std::out_of_range("amount: must be a positive value");
}

}  // namespace

// Adding 0 creates the entry, so that the currency is listed from the start.
Inventory::Inventory() { AddSilently(DefaultAppSpecificConstants::GameCurrencyName, 0); }

void Inventory::Add(const std::string& itemName, std::int64_t amount) {
  const std::int64_t before = GetCount(itemName);
  AddSilently(itemName, amount);
  const std::int64_t after = GetCount(itemName);
  // The change is measured, not taken from the amount: a count 5 below the 64-bit limit that is
  // given 10 reports 5.
  EngineNotifications::RaiseResourceChanged(_name, itemName, after, after - before);
}

void Inventory::AddSilently(const std::string& itemName, std::int64_t amount) {
  CheckArguments(itemName, amount);
  std::int64_t& count = _inventory[itemName];
  count = SaturatingAdd(count, amount);
}

void Inventory::SetValue(const std::string& itemName, std::int64_t amount) {
  SetValueSilently(itemName, amount);
  EngineNotifications::RaiseResourceChanged(_name, itemName, amount, amount);
}

void Inventory::SetValueSilently(const std::string& itemName, std::int64_t amount) {
  CheckArguments(itemName, amount);
  _inventory[itemName] = amount;
}

void Inventory::Remove(const std::string& itemName, std::int64_t amount) {
  RemoveSilently(itemName, amount);
  const std::int64_t left = GetCount(itemName);
  EngineNotifications::RaiseResourceChanged(_name, itemName, left, left > 0 ? -amount : 0);
}

void Inventory::RemoveSilently(const std::string& itemName, std::int64_t amount) {
  CheckArguments(itemName, amount);
  const std::int64_t count = GetCount(itemName);
  // Together with the check for a negative amount, this keeps every count from falling below 0.
  if (amount > count) {
    throw std::logic_error(
        fmt::format("Inventory contains {} {} items.  Cannot remove {}.", count, itemName, amount));
  }
  // Removing 0 of an absent item also comes here, and erases nothing.
  if (amount == count) {
    _inventory.erase(itemName);
  } else {
    _inventory[itemName] = count - amount;
  }
}

std::int64_t Inventory::GetCount(const std::string& itemName) const {
  CheckArguments(itemName);
  const auto found = _inventory.find(itemName);
  return found == _inventory.end() ? 0 : found->second;
}

bool Inventory::CheckInventory(const Costs& costs) const {
  return std::ranges::all_of(costs, [this](const auto& cost) { return cost.second <= GetCount(cost.first); });
}

bool Inventory::DeductInventory(const Costs& costs) {
  // A negative amount passes this test, since it is below any count, and is refused by the loop
  // that follows.
  if (!CheckInventory(costs)) return false;
  // Checked ahead of the removals, so that a bad amount cannot leave the charge half made.
  for (const auto& [itemName, amount] : costs) CheckArguments(itemName, amount);
  for (const auto& [itemName, amount] : costs) Remove(itemName, amount);
  return true;
}

std::vector<std::string> Inventory::GetAllItems() const {
  std::vector<std::string> names;
  for (const auto& item : _inventory) names.push_back(item.first);
  return names;
}

void Inventory::RestoreFromBlobData(const Counts& table) {
  // The whole table is checked before it replaces the old one, so a bad entry leaves the inventory
  // as it was. No event is raised.
  for (const auto& [itemName, count] : table) CheckArguments(itemName, count);
  _inventory = table;
}

}  // namespace Dervanto
