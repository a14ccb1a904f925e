// The rows of a damaged store read straight from the pages of its file, for when SQLite can't reach them:
// every read through SQL starts at the schema on page 1 and the table's root page, so damage to either
// hides rows whose own pages are sound.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/engine/Preferences.h"

namespace device {

struct ScannedRows {
  // The rows that are known to be current, each with its one value.
  engine::PreferenceMap rows;
  // Keys that were found but can't be kept: their value is unreadable, or it can't be known which of the
  // values found is current, or the page they lie on may hold deleted rows.
  std::set<std::string, std::less<>> doubtful;
  // Whether the file held any row of the table at all, current or not.
  bool anyRow = false;
};

// Reads the pages of `file`, with the commits of its log (`file` + "-wal") laid over them. The table is the
// one whose root is `root`: the first thing created in each store, so page 2.
ScannedRows ScanPages(const std::string& file, std::uint32_t root = 2);

}  // namespace device
