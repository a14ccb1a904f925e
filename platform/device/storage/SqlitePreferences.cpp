#include "platform/device/storage/SqlitePreferences.h"

#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>

#include "platform/device/DeviceError.h"
#include "platform/device/Owned.h"
#include "platform/device/storage/Salvage.h"
#include "platform/device/storage/SqliteRows.h"
#include "platform/engine/Log.h"
#include "platform/engine/SalvageReport.h"

namespace device {
namespace {

namespace fs = std::filesystem;

struct SqliteError : std::runtime_error {
  SqliteError(int code, const std::string& text) : std::runtime_error(text), code(code) {}
  // As opposed to a full disk or a lack of rights, which say nothing against the file. The plain error comes
  // from a table of another shape.
  bool BlamesTheFile() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  }
  int code;
};

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
  return sqlite3_bind_int64(statement, index, value);
}
int Bind(sqlite3_stmt* statement, int index, double value) {
  return sqlite3_bind_double(statement, index, value);
}
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// What the player can do about a failed commit.
engine::SaveProblem ProblemOf(int code) {
  switch (code & 0xff) {
    case SQLITE_FULL:
      return engine::SaveProblem::NoSpace;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH:
      return engine::SaveProblem::NoPermission;
    default:
      return engine::SaveProblem::Other;
  }
}

// Whether the header's file format, if it has one, is one that SQLite writes: a later one opens read-only,
// and would refuse every commit for good.
bool AllowsWrites(const std::string& file) {
  std::array<char, 19> header{};
  std::ifstream(file, std::ios::binary).read(header.data(), header.size());
  const char writeVersion = header[18];
  return writeVersion == 0 || writeVersion == 1 || writeVersion == 2;
}

// A copy of the file as it is, with its log, which may hold the latest commits.
std::string CopyAside(const std::string& file) {
  std::string aside = file + ".corrupt";
  for (int number = 1; fs::exists(aside); ++number) aside = fmt::format("{}.corrupt.{}", file, number);
  for (const char* suffix : {"", "-wal"}) {
    if (fs::exists(file + suffix)) fs::copy_file(file + suffix, aside + suffix);
  }
  return aside;
}

// A new store in one file, without a log, holding the rows and the report. Throws SqliteError.
void WriteStore(const std::string& file, const engine::PreferenceMap& rows,
                const engine::SalvageReport& report) {
  fs::remove(file);
  fs::remove(file + "-journal");
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  const Owned<sqlite3, sqlite3_close> database(opened);
  const auto check = [&](int code) {
    if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errmsg(database.get()));
  };
  check(result);
  check(sqlite3_exec(database.get(), "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); BEGIN", nullptr,
                     nullptr, nullptr));
  sqlite3_stmt* prepared = nullptr;
  check(sqlite3_prepare_v2(database.get(), "INSERT INTO prefs(key, value) VALUES(?1, ?2)", -1, &prepared,
                           nullptr));
  const Statement put(prepared);
  const auto insert = [&](const std::string& key, const engine::PreferenceValue& value) {
    check(Bind(put.get(), 1, key));
    check(std::visit([&](const auto& held) { return Bind(put.get(), 2, held); }, value));
    if (const int code = sqlite3_step(put.get()); code != SQLITE_DONE) check(code);
    check(sqlite3_reset(put.get()));
  };
  for (const auto& [key, value] : rows) insert(key, value);
  insert(engine::kSalvageReportKey, engine::WriteSalvageReport(report));
  check(sqlite3_exec(database.get(), "COMMIT", nullptr, nullptr, nullptr));
}

}  // namespace

struct SqlitePreferences::Connection {
  explicit Connection(const std::string& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    Check(result);
    if (sqlite3_db_readonly(opened, "main")) throw SqliteError(SQLITE_READONLY, "it is read-only");
    sqlite3_busy_timeout(opened, 250);

    // Until the file has proved sound, closing must not fold the log into it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (Step(check) && TextAt(check.get(), 0) != "ok")
      throw SqliteError(SQLITE_CORRUPT, TextAt(check.get(), 0));
    sqlite3_reset(check.get());
    if (!AllowsWrites(file)) throw SqliteError(SQLITE_CORRUPT, "its header allows no writes");
    Check(sqlite3_exec(opened,
                       "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                       "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)",
                       nullptr, nullptr, nullptr));
    begin = Prepare("BEGIN IMMEDIATE");
    commit = Prepare("COMMIT");
    put = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    erase = Prepare("DELETE FROM prefs WHERE key = ?1");
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  void Check(int result) const {
    if (result != SQLITE_OK) throw SqliteError(result, sqlite3_errmsg(database.get()));
  }
  Statement Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }
  // Whether there is a row. When there is none, the statement is ready to run again.
  bool Step(const Statement& statement) const {
    if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
    Check(sqlite3_reset(statement.get()));
    return false;
  }

  Owned<sqlite3, sqlite3_close> database;
  Statement begin, commit, put, erase;
};

SqlitePreferences::SqlitePreferences(const std::string& file) try {
  try {
    connection_ = std::make_unique<Connection>(file);
  } catch (const SqliteError& error) {
    if (!error.BlamesTheFile()) throw;
    // Until the new file is whole, the damaged one stays where it is, so that a failure or a kill on the
    // way leaves it to be salvaged at the next start rather than a store that would pass for a new player's.
    const std::string aside = CopyAside(file);
    Salvaged salvaged = Salvage(aside);
    // A report of an earlier salvage that the player has not yet seen gives way to this one.
    salvaged.rows.erase(engine::kSalvageReportKey);
    const engine::SalvageReport report{static_cast<std::int64_t>(salvaged.rows.size()), salvaged.lost,
                                       salvaged.players};
    // A row that the damaged store still named but whose value is gone is kept as a NULL, which reads as a
    // value that no reader takes for sound: so the game sees that it was there and is damaged, and each of
    // its readers does what it does with damage (a mark still counts as done, a list of what was done is
    // mended, a due time waits its whole interval), rather than take it for one that was never written.
    for (const std::string& key : salvaged.missing) {
      salvaged.rows.try_emplace(key, std::numeric_limits<double>::quiet_NaN());
    }
    engine::LogError(
        "{} is damaged ({}). It is kept as {}, and the {} entries that could still be read are "
        "kept in a new one; {} could not be.",
        file, error.what(), aside, report.kept, report.lost);
    const std::string rebuilt = file + ".salvaged";
    WriteStore(rebuilt, salvaged.rows, report);
    // The log goes with its database: it must not be applied to the new file.
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(file + suffix);
    fs::rename(rebuilt, file);
    connection_ = std::make_unique<Connection>(file);
  }
} catch (const std::runtime_error& error) {
  throw DeviceError(fmt::format(
      "{} can't be opened ({}). Check its permissions and the free space on its disk.", file, error.what()));
}

SqlitePreferences::~SqlitePreferences() = default;

engine::PreferenceMap SqlitePreferences::Load() {
  engine::PreferenceMap values;
  const Statement rows = connection_->Prepare("SELECT key, value FROM prefs");
  while (connection_->Step(rows)) values[TextAt(rows.get(), 0)] = ValueAt(rows.get(), 1);
  return values;
}

void SqlitePreferences::Commit(const engine::PreferenceChanges& changes) {
  const Connection& store = *connection_;
  try {
    store.Step(store.begin);
    for (const auto& [key, value] : changes) {
      const Statement& statement = value ? store.put : store.erase;
      store.Check(Bind(statement.get(), 1, key));
      if (value)
        store.Check(std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, *value));
      store.Step(statement);
    }
    store.Step(store.commit);
  } catch (const SqliteError& error) {
    // After some errors there is nothing left to roll back, so its result tells nothing.
    sqlite3_exec(store.database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw engine::SaveError(ProblemOf(error.code), error.what());
  }
}

}  // namespace device
