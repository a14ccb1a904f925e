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
#include "platform/device/storage/Mending.h"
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

SqlitePreferences::SqlitePreferences(const std::string& file, const FileSteps& steps) try {
  FinishMending(file, steps);
  if (IsEmptyBesideItsLog(file)) {
    MendDamagedStore(file, "it is empty, and its log holds its commits", steps);
  } else if (HasDamagedLogHeader(file)) {
    MendDamagedStore(file, "the header of its log is damaged, which hides the log's commits", steps);
  } else {
    try {
      connection_ = std::make_unique<Connection>(file);
    } catch (const SqliteError& error) {
      if (!error.BlamesTheFile()) throw;
      MendDamagedStore(file, error.what(), steps);
    }
  }
  if (!connection_) connection_ = std::make_unique<Connection>(file);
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
