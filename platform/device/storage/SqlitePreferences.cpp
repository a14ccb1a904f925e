#include "platform/device/storage/SqlitePreferences.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>

#include "platform/device/DeviceError.h"
#include "platform/device/Owned.h"
#include "platform/engine/Log.h"

namespace device {
namespace {

namespace fs = std::filesystem;

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

struct SqliteError : std::runtime_error {
  SqliteError(int code, const std::string& text) : std::runtime_error(text), code(code) {}
  // As opposed to a full disk or a lack of rights, which say nothing against the file. The plain error comes
  // from a table of another shape.
  bool BlamesTheFile() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  }
  int code;
};

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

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

// The log goes with its database: it may hold the latest commits, and must not be applied to the new file.
std::string MoveAside(const std::string& file) {
  std::string aside = file + ".corrupt";
  for (int number = 1; fs::exists(aside); ++number) aside = fmt::format("{}.corrupt.{}", file, number);
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (fs::exists(file + suffix)) fs::rename(file + suffix, aside + suffix);
  }
  return aside;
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
    engine::LogError("{} is damaged ({}). It is kept as {}, and the game starts afresh.", file, error.what(),
                     MoveAside(file));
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
  while (connection_->Step(rows)) {
    sqlite3_stmt* row = rows.get();
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER:
        values[TextAt(row, 0)] = std::int64_t{sqlite3_column_int64(row, 1)};
        break;
      case SQLITE_FLOAT:
        values[TextAt(row, 0)] = sqlite3_column_double(row, 1);
        break;
      case SQLITE_TEXT:
      case SQLITE_BLOB:
        // The game writes no blobs; one written by something else is read as the text of its bytes.
        values[TextAt(row, 0)] = TextAt(row, 1);
        break;
      case SQLITE_NULL:
        // The game writes no NULL either (SQLite stores a NaN as one, which is how it reads back). A key
        // that holds one is damaged, not absent: a mark whose presence says that something was done must
        // still say so.
        values[TextAt(row, 0)] = std::numeric_limits<double>::quiet_NaN();
        break;
    }
  }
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
