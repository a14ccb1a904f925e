// A card's picks in the preference store: a list of eighty flags under one key. Every change is flushed.
#pragma once

#include <optional>
#include <string>

#include "games/keno/rules/KenoRules.h"

namespace Dervanto {

class SavedPicks {
 public:
  explicit SavedPicks(std::string key) : key_(std::move(key)) {}

  // None when nothing is stored. Picks that no card could hold are logged and deleted.
  std::optional<KenoNumberSet> Load() const;
  void Set(int number, bool selected) const;
  void Clear() const;

 private:
  std::string key_;
};

}  // namespace Dervanto
