#include "platform/device/storage/SqlRead.h"

#include <sqlite3.h>

#include <cstring>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "platform/device/storage/SqliteRows.h"

namespace device {

SqlRows ReadThroughSql(const std::string& image) {
  SqlRows read;
  if (image.empty()) return read;
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
  const Owned<sqlite3, sqlite3_close> database(opened);
  if (result != SQLITE_OK) return read;
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.size()));
  if (!bytes) return read;
  std::memcpy(bytes, image.data(), image.size());
  const auto size = static_cast<sqlite3_int64>(image.size());
  if (sqlite3_deserialize(database.get(), "main", bytes, size, size,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
    return read;

  const auto prepare = [&](const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &statement, nullptr);
    return Statement(statement);
  };
  // The key and the value are the first two columns, whatever a damaged schema calls them, and the rowid
  // the last.
  const auto keep = [&](sqlite3_stmt* row) {
    const int columns = sqlite3_column_count(row);
    if (columns >= 3 && sqlite3_column_type(row, 0) == SQLITE_TEXT)
      read.rows.try_emplace(TextAt(row, 0), ValueAt(row, 1), sqlite3_column_int64(row, columns - 1));
  };

  // The table, from its lowest rowid up and then from its highest down to where the first scan stopped.
  sqlite3_int64 reached = std::numeric_limits<sqlite3_int64>::min();
  if (const Statement up = prepare("SELECT *, rowid FROM prefs ORDER BY rowid")) {
    while (sqlite3_step(up.get()) == SQLITE_ROW) {
      reached = sqlite3_column_int64(up.get(), sqlite3_column_count(up.get()) - 1);
      keep(up.get());
    }
  }
  if (const Statement down = prepare("SELECT *, rowid FROM prefs WHERE rowid > ?1 ORDER BY rowid DESC")) {
    sqlite3_bind_int64(down.get(), 1, reached);
    while (sqlite3_step(down.get()) == SQLITE_ROW) keep(down.get());
  }

  // The index's entries, in the same way, and the row of each that the scans missed.
  std::optional<std::string> last;
  constexpr char kIndex[] = "FROM prefs INDEXED BY sqlite_autoindex_prefs_1";
  const auto note = [&](sqlite3_stmt* entry) {
    if (sqlite3_column_type(entry, 0) == SQLITE_TEXT)
      read.entries.emplace_back(*(last = TextAt(entry, 0)), sqlite3_column_int64(entry, 1));
  };
  if (const Statement up = prepare(fmt::format("SELECT key, rowid {} ORDER BY key", kIndex))) {
    while (sqlite3_step(up.get()) == SQLITE_ROW) note(up.get());
  }
  const std::optional<std::string> highest = last;
  if (const Statement down = prepare(
          fmt::format("SELECT key, rowid {} WHERE ?1 IS NULL OR key > ?1 ORDER BY key DESC", kIndex))) {
    if (highest)
      sqlite3_bind_text64(down.get(), 1, highest->data(), highest->size(), SQLITE_STATIC, SQLITE_UTF8);
    while (sqlite3_step(down.get()) == SQLITE_ROW) note(down.get());
  }
  // The row is read by its rowid, so that its key is the table's own and not the index's: a damaged entry
  // of the index could pair its key with another row's value.
  const Statement lookUp = prepare(fmt::format(
      "SELECT *, rowid FROM prefs WHERE rowid = (SELECT rowid {} WHERE key = ?1) AND key = ?1", kIndex));
  if (!lookUp) return read;
  for (const auto& [key, rowid] : read.entries) {
    if (read.rows.contains(key)) continue;
    sqlite3_reset(lookUp.get());
    sqlite3_bind_text64(lookUp.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (sqlite3_step(lookUp.get()) == SQLITE_ROW) keep(lookUp.get());
  }
  return read;
}

}  // namespace device
