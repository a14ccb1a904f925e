// What of a damaged preference store can still be read.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/engine/Preferences.h"

namespace device {

// Every row of a damaged store that can still be read, and a count of those that can't. The store's pages
// are read as its last commit left them, through SQL and straight from the pages, and what the table holds
// is checked against its key index, which names each row: a row whose key the index doesn't name, where it
// should, is damage, and so is one whose key no key of the game could look like.
struct Salvaged {
  engine::PreferenceMap rows;
  // The rows that the store held but that can't be kept, whether or not their keys are known. Never 0
  // while some cell of a leaf of the table, or some page that may have been one, could not be read.
  std::int64_t lost = 0;
  std::set<std::string> missing;  // The keys of the rows lost, where they are known.
  bool players = false;           // Whether the store held a player's record.
};

// Reads `file`, with its log beside it, without changing either or making any file beside them.
Salvaged Salvage(const std::string& file);

// Whether a key could be one that the game writes.
bool IsSoundKey(std::string_view key);

}  // namespace device
