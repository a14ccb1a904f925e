// A list of texts under one key of the preference store. Nothing here flushes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Dervanto {

class StoredList {
 public:
  // The key must outlast the list.
  explicit constexpr StoredList(std::string_view key) : key_(key) {}

  std::vector<std::string> All() const;
  bool Contains(std::string_view entry) const;
  // False, with an error logged, for an entry that fails PrefsX::FitsStringArray.
  bool Add(std::string entry) const;
  void Remove(std::string_view entry) const;

 private:
  std::string_view key_;
};

}  // namespace Dervanto
