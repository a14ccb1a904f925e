// Reading the rows of the preference table, shared by the store and by the salvage of a damaged one.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/device/Owned.h"
#include "platform/engine/Preferences.h"

namespace device {

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

inline std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

// A stored value of whatever type: a BLOB reads as the text of its bytes and a NULL as a NaN.
inline engine::PreferenceValue ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return std::int64_t{sqlite3_column_int64(row, column)};
    case SQLITE_FLOAT:
      return sqlite3_column_double(row, column);
    case SQLITE_NULL:
      // The game writes no NULL (SQLite stores a NaN as one, which is how it reads back). A key that holds
      // one is damaged, not absent: a mark whose presence says that something was done must still say so.
      return std::numeric_limits<double>::quiet_NaN();
    default:
      // The game writes no blobs; one written by something else is read as the text of its bytes.
      return TextAt(row, column);
  }
}

inline int Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
  return sqlite3_bind_int64(statement, index, value);
}
inline int Bind(sqlite3_stmt* statement, int index, double value) {
  return sqlite3_bind_double(statement, index, value);
}
inline int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace device
