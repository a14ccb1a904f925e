// What of a damaged preference store can still be read.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/engine/Preferences.h"

namespace device {

// Every row of a damaged store that can still be read. SQLite stops a scan at the first page that it can't
// read, so the table is read from both ends towards the damage, and then each key that the key index still
// names is looked up on its own: a damaged page of the table loses only the rows on it, and a damaged page
// of the index loses nothing. Every read through SQL starts at page 1 and the table's root, so the rows
// that those reads miss are then looked for on the pages themselves.
struct Salvaged {
  engine::PreferenceMap rows;
  std::int64_t lost = 0;
  std::set<std::string> missing;  // The keys of the rows lost.
  bool players = false;
};

// Reads `file`, with its log beside it, without changing either.
Salvaged Salvage(const std::string& file);

}  // namespace device
