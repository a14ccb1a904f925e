// The numbers of the last fifty rounds, oldest first. All modes share the one stored history.
#pragma once

#include <utility>
#include <vector>

namespace Dervanto {

// Pairs of a number and how often it was drawn.
using NumberCounts = std::vector<std::pair<int, int>>;

class HitHistory {
 public:
  // Reads the store. A history that cannot be right is logged and starts afresh.
  void RetreiveHitHistory();
  // Adds one round and stores the history, without a flush.
  void UpdateHitHistory(const std::vector<int>& hitList);

  // All eighty numbers, the least drawn first; equal counts are in the order of their numbers.
  NumberCounts CountsAscending() const;

 private:
  std::vector<int> numbers_;
};

}  // namespace Dervanto
