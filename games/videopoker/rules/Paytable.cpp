/*
 * Keeps pay-table rows in the order they were added, with an index by hand type that spares
 * lookups a search.
 */
#include "games/videopoker/rules/Paytable.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Dervanto {

void Paytable::Add(PokerHandType type, const PaytableItem& item) {
  if (Find(type))
    throw std::logic_error(fmt::format("The pay table has two rows for {}", HandTypeName(type)));
  rows_.push_back({type, item});
  // Taken after the push, the size is the row's number counted from 1: the first row gets 1, and
  // Find subtracts it again.
  rowNumbers_[static_cast<int>(type)] = static_cast<std::uint8_t>(rows_.size());
}

const PaytableItem& Paytable::At(PokerHandType type) const {
  const PaytableItem* item = Find(type);
  if (!item) throw std::out_of_range(fmt::format("The pay table has no row for {}", HandTypeName(type)));
  return *item;
}

std::vector<PaytableRow> Paytable::HighestFirst() const {
  // Starting from the reverse order lets the stable sort put the later of two equal pays first: A
  // 5, B 9, C 5 come out as B, C, A.
  std::vector<PaytableRow> sorted(rows_.rbegin(), rows_.rend());
  std::ranges::stable_sort(sorted, std::greater(), [](const PaytableRow& row) { return row.item.payout; });
  return sorted;
}

}  // namespace Dervanto
