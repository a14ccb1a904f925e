// The rows of a damaged store read straight from its pages, for when SQLite can't reach them: every read
// through SQL starts at the schema on page 1 and the table's root page, so damage to either hides rows whose
// own pages are sound. The key index is read too, since it names each row of the table, and so tells which
// rows the table held and whether a key as the table holds it is one that was written.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/device/storage/StorePages.h"
#include "platform/engine/Preferences.h"

namespace device {

// An entry of the key index, with the keys of the entries on either side of it on its page, between which
// its key sorts; none where there is no such entry or it can't be read.
struct IndexEntry {
  std::int64_t rowid = 0;
  std::optional<std::string> before, after;
};

struct ScannedRows {
  // The rows that are known to be current, each with its one value, and the rowid of each.
  engine::PreferenceMap rows;
  std::map<std::string, std::int64_t, std::less<>> rowids;
  // Keys that were found but can't be kept: it can't be known which of the values found is current, or the
  // page they lie on may hold deleted rows.
  std::set<std::string, std::less<>> doubtful;
  // The rowids of the cells in which each of those keys was found.
  std::map<std::string, std::set<std::int64_t>, std::less<>> doubtfulRowids;
  // The cells of the table's leaves that can't be read as rows: the rowid of each, where that much can be.
  std::vector<std::optional<std::int64_t>> unreadable;
  // The pages that can't be read as anything, each of which may have been a leaf of the table.
  std::int64_t unknownPages = 0;
  // The current entries of the key index.
  std::multimap<std::string, IndexEntry, std::less<>> index;
  // Every key that an entry of the index names, also on pages that may hold deleted entries.
  std::set<std::string, std::less<>> named;
  // Whether every page of the index was read, from its root down: it then names every row of the table.
  bool indexWhole = false;
  // Whether the store held any row of the table at all, current or not.
  bool anyRow = false;
};

// The table is the one whose root is `root`, and its key index the one whose root is `indexRoot`: the first
// two things made in each store, on pages 2 and 3.
ScannedRows ScanPages(const StorePages& pages, std::uint32_t root = 2, std::uint32_t indexRoot = 3);
// Reads the pages of `file`, with the commits of its log (`file` + "-wal") laid over them.
ScannedRows ScanPages(const std::string& file);

}  // namespace device
