// A record of something that the game owes the player between two commits: a round from the commit that
// takes its stake to the one that pays it, a wheel's result from its spin to its collect. It is kept as text
// under one key, written in the batch that makes it due and forgotten in the batch that settles it; both
// take that batch, so that neither can be saved apart from the coins that go with it. The next start finds
// a record that a quit or a kill left and finishes what it stands for.
//
// A record that `parse` refuses is logged as an error ("Dropping the damaged record of <what>, unpaid:
// <text>"), deleted in a flush of its own and read as none, so that it is neither paid nor read again. The
// same flush notes what the player is told of it (framework/core/DamageNotice.h), since the player whose
// stake it held would otherwise see the round vanish.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Dervanto.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {

// Logs, deletes, notes `told` for the player and flushes, as above.
void DropDamagedRecord(std::string_view key, std::string_view what, std::string_view told);

template <class T>
class StoredRecord {
 public:
  using Parse = std::optional<T> (*)(std::string_view text);
  using Write = std::string (*)(const T& record);

  // `what` names it in the log: "a waiting keno round". `told` is what the player is told when it is
  // dropped: "The keno round that you were playing could not be read, so it could not be finished or its
  // bet returned."
  constexpr StoredRecord(std::string_view key, std::string_view what, std::string_view told, Parse parse,
                         Write write)
      : key_(key), what_(what), told_(told), parse_(parse), write_(write) {}

  std::string_view key() const { return key_; }
  bool Exists() const { return Prefs().HasKey(key_); }

  // The record, if a sound one is stored.
  std::optional<T> Find() const {
    if (!Exists()) return std::nullopt;
    std::optional<T> record = parse_(Prefs().GetString(key_));
    if (!record) DropDamagedRecord(key_, what_, told_);
    return record;
  }
  void Keep(const Preferences::Batch&, const T& record) const { Prefs().SetString(key_, write_(record)); }
  void Forget(const Preferences::Batch&) const { Prefs().DeleteKey(key_); }
  void Keep(const Preferences::Batch&&, const T&) const = delete;
  void Forget(const Preferences::Batch&&) const = delete;

 private:
  std::string_view key_;
  std::string_view what_;
  std::string_view told_;
  Parse parse_;
  Write write_;
};

}  // namespace Dervanto
