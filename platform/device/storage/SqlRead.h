// What SQLite itself can still read of a damaged store, from a copy of it in memory, so that reading it
// changes none of its files and makes none beside them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Preferences.h"

namespace device {

struct SqlRows {
  struct Row {
    engine::PreferenceValue value;
    std::int64_t rowid = 0;
  };
  std::map<std::string, Row> rows;
  // The entries of the key index that could be read: the key and rowid of each.
  std::vector<std::pair<std::string, std::int64_t>> entries;
};

// Reads `image`, a whole store in rollback mode. SQLite stops a scan at the first page that it can't read,
// so the table is read from both ends towards the damage, and the index too, and then each key that the
// index names is looked up on its own. An image that can't be opened yields nothing.
SqlRows ReadThroughSql(const std::string& image);

}  // namespace device
