#include "platform/device/storage/Salvage.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "platform/device/storage/PageScan.h"
#include "platform/device/storage/SqliteRows.h"

namespace device {
namespace {

namespace fs = std::filesystem;

// What a store that was never written takes: its schema, and the roots of its empty table and index.
constexpr std::uintmax_t kUnwrittenStore = 3 * 4096;

// The rows that SQLite can still read, and the keys that the index names of which it can't read the row.
// A file that can't be opened at all yields nothing.
void ReadThroughSql(const std::string& file, engine::PreferenceMap& rows, std::set<std::string>& missing) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  const Owned<sqlite3, sqlite3_close> database(opened);
  if (result != SQLITE_OK) return;
  const auto prepare = [&](const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
    return Statement(statement);
  };
  // The key and the value are the first two columns, whatever a damaged schema calls them.
  const auto keep = [&](sqlite3_stmt* row) {
    if (sqlite3_column_count(row) >= 2 && sqlite3_column_type(row, 0) == SQLITE_TEXT)
      rows.try_emplace(TextAt(row, 0), ValueAt(row, 1));
  };

  // The table, from its lowest rowid up and then from its highest down to where the first scan stopped.
  sqlite3_int64 reached = std::numeric_limits<sqlite3_int64>::min();
  if (const Statement up = prepare("SELECT *, rowid FROM prefs ORDER BY rowid")) {
    while (sqlite3_step(up.get()) == SQLITE_ROW) {
      reached = sqlite3_column_int64(up.get(), sqlite3_column_count(up.get()) - 1);
      keep(up.get());
    }
  }
  if (const Statement down = prepare("SELECT * FROM prefs WHERE rowid > ?1 ORDER BY rowid DESC")) {
    sqlite3_bind_int64(down.get(), 1, reached);
    while (sqlite3_step(down.get()) == SQLITE_ROW) keep(down.get());
  }

  // The keys that the index names, in the same way, and the value of each that the scans missed.
  std::set<std::string> named;
  std::optional<std::string> last;
  constexpr char kIndex[] = "FROM prefs INDEXED BY sqlite_autoindex_prefs_1";
  if (const Statement up = prepare(fmt::format("SELECT key {} ORDER BY key", kIndex).c_str())) {
    while (sqlite3_step(up.get()) == SQLITE_ROW) named.insert(*(last = TextAt(up.get(), 0)));
  }
  if (const Statement down = prepare(
          fmt::format("SELECT key {} WHERE ?1 IS NULL OR key > ?1 ORDER BY key DESC", kIndex).c_str())) {
    if (last) sqlite3_bind_text64(down.get(), 1, last->data(), last->size(), SQLITE_STATIC, SQLITE_UTF8);
    while (sqlite3_step(down.get()) == SQLITE_ROW) named.insert(TextAt(down.get(), 0));
  }
  const Statement lookUp = prepare("SELECT key, value FROM prefs WHERE key = ?1");
  for (const std::string& key : named) {
    if (rows.contains(key)) continue;
    if (lookUp) {
      sqlite3_reset(lookUp.get());
      sqlite3_bind_text64(lookUp.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    if (lookUp && sqlite3_step(lookUp.get()) == SQLITE_ROW) {
      keep(lookUp.get());
    } else {
      missing.insert(key);
    }
  }
}

}  // namespace

Salvaged Salvage(const std::string& file) {
  Salvaged salvaged;
  std::set<std::string> missing;
  ReadThroughSql(file, salvaged.rows, missing);
  ScannedRows scanned = ScanPages(file);
  for (auto& [key, value] : scanned.rows) {
    if (salvaged.rows.try_emplace(key, std::move(value)).second) missing.erase(key);
  }
  for (const std::string& key : scanned.doubtful) {
    if (!salvaged.rows.contains(key)) missing.insert(key);
  }
  salvaged.lost = static_cast<std::int64_t>(missing.size());
  salvaged.missing = missing;
  std::error_code unknown;
  const auto size = [&](const std::string& path) {
    const std::uintmax_t bytes = fs::file_size(path, unknown);
    return unknown ? 0 : bytes;
  };
  salvaged.players = !salvaged.rows.empty() || !missing.empty() || scanned.anyRow ||
                     size(file) > kUnwrittenStore || size(file + "-wal") > kUnwrittenStore;
  return salvaged;
}

}  // namespace device
