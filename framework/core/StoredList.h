// A list of texts under one key of the preference store. Nothing here flushes but the mending of a damaged
// list.
//
// The lists say what has been done (an award shown, a request used up, a friend sent a gift), so a damaged
// list is never taken for an empty one. Until it is mended it counts as holding every entry, and is left as
// it is, with an error logged, rather than written over. Its user mends it as soon as it knows what the list
// could have held (the requests on hand, the friends listed, the awards on offer): those count as done, and
// whatever comes after them is free again, so that new ids and the list's own lifetime heal the damage.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Preferences.h"

namespace Dervanto {

class StoredList {
 public:
  // The key must outlast the list.
  explicit constexpr StoredList(std::string_view key) : key_(key) {}

  // The entries; none of a damaged list.
  std::vector<std::string> All() const;
  // True for any entry of a damaged list.
  bool Contains(std::string_view entry) const;
  bool IsDamaged() const;
  // False, with an error logged, for an entry that fails PrefsX::FitsStringArray, and for a damaged list.
  bool Add(std::string entry) const;
  // The same for an entry that marks coins as given, in the batch that stores them.
  bool Add(const engine::Preferences::Batch&, std::string entry) const { return Add(std::move(entry)); }
  bool Add(const engine::Preferences::Batch&&, std::string) const = delete;
  // Leaves a damaged list alone.
  void Remove(std::string_view entry) const;
  // For a damaged list: keeps it as it was under "<key>_damaged" (see SetAsideDamaged) and puts in its place
  // a sound list of `couldHold`, what it could have held when the damage was found, in one flush. Entries
  // that no list can hold are left out. A sound list is left alone. Gives whether the list was mended.
  bool Mend(const std::vector<std::string>& couldHold) const;

 private:
  std::string_view key_;
};

}  // namespace Dervanto
