// A mending of a damaged store that a kill cuts at any of its file steps loses nothing that the damaged
// store's log held: the next start either mends it again or finishes putting the mended store in place.
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/device/storage/SqlitePreferences.h"
#include "platform/engine/SalvageReport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Process.h"

namespace {

using namespace engine;
using namespace testing;
using namespace std::string_literals;
namespace fs = std::filesystem;

constexpr std::size_t kPage = 4096;
constexpr char kRoundKey[] = "video_poker_waiting_round";

void Run(sqlite3* database, const std::string& sql) {
  ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

// A store whose latest commits, a balance and a round that waits at its table, are in its log alone. With
// `logOnly`, every page is in the log and the file is then cut to nothing; otherwise the older commits are
// in the file, and one of its leaves, far from the balance, is damaged.
struct DamagedStore {
  std::string file, log;  // The log is empty for a store without one.
};

DamagedStore MakeDamagedStore(const std::string& path, bool logOnly, bool withLog, bool logHeader = false) {
  for (const char* part : {"", "-wal", "-shm"}) fs::remove(path + part);
  sqlite3* database = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Run(database, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
  Run(database, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
  Run(database, "INSERT INTO prefs VALUES('currency_lowBits', 500), ('currency_highBits', 0)");
  std::string rows = "INSERT INTO prefs VALUES";
  for (int row = 0; row < 300; ++row)
    rows += fmt::format("{}('row_{:03}', 'the value of row {:03}')", row ? "," : "", row, row);
  Run(database, rows);
  if (!logOnly) Run(database, "PRAGMA wal_checkpoint(TRUNCATE)");
  Run(database, fmt::format("BEGIN; UPDATE prefs SET value = 250 WHERE key = 'currency_lowBits';"
                            "INSERT INTO prefs VALUES('{}', 'the stake of 250 and its cards'); COMMIT",
                            kRoundKey));
  if (!withLog) Run(database, "PRAGMA wal_checkpoint(TRUNCATE)");
  sqlite3_close(database);
  DamagedStore damaged{FileContents(path), withLog ? FileContents(path + "-wal") : ""};
  if (logOnly) {
    damaged.file.clear();
  } else if (logHeader) {
    // SQLite would read none of the log, and quietly show the store as it was before it.
    damaged.log[12] ^= 1;
  } else {
    const std::size_t leaf = damaged.file.find("the value of row 200") / kPage * kPage;
    std::fill_n(damaged.file.begin() + static_cast<std::ptrdiff_t>(leaf), kPage, '\xa5');
  }
  return damaged;
}

void Lay(const std::string& folder, const std::string& path, const DamagedStore& damaged) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
  std::ofstream(path, std::ios::binary) << damaged.file;
  if (!damaged.log.empty()) std::ofstream(path + "-wal", std::ios::binary) << damaged.log;
}

class MendingTest : public EngineTest {};

TEST_F(MendingTest, ACutAtAnyFileStepLosesNothingThatTheLogHeld) {
  log.Allow("is damaged");
  const struct {
    const char* what;
    bool logOnly, withLog, logHeader;
    // Of the 303 rows, the damaged leaf held 117; the record is a player's, who must not be taken for new.
    const char* report;
  } cases[] = {
      {"an empty file beside its log", true, true, false, "303 0 1"},
      {"a log whose header is damaged", false, true, true, "303 0 1"},
      {"a damaged leaf, with the latest commits in the log", false, true, false, "186 117 1"},
      {"a damaged leaf, without a log", false, false, false, "186 117 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const std::string path = folder / "prefs.db";
    const std::string base = fs::path(path).parent_path();
    const DamagedStore damaged = MakeDamagedStore(path, c.logOnly, c.withLog, c.logHeader);

    // The steps of a mending that runs to its end.
    std::vector<std::string> steps;
    Lay(base, path, damaged);
    device::SqlitePreferences(path, [&](std::string_view step) { steps.emplace_back(step); });
    for (const char* step : {"set aside", "write", "sync", "rename", "delete"}) {
      EXPECT_NE(std::ranges::find(steps, step), steps.end()) << step;
    }

    for (std::size_t cut = 0; cut <= steps.size(); ++cut) {
      SCOPED_TRACE(cut < steps.size() ? fmt::format("cut before step {}, {}", cut, steps[cut]) : "no cut"s);
      Lay(base, path, damaged);
      Process doomed([&] {
        std::size_t count = 0;
        device::SqlitePreferences(path, [&](std::string_view) {
          if (count++ == cut) std::raise(SIGKILL);
        });
        return 0;
      });
      ASSERT_EQ(doomed.Wait(), cut < steps.size() ? 128 + SIGKILL : 0) << doomed.Errors();

      const PreferenceMap stored = device::SqlitePreferences(path).Load();
      const auto value = [&](const char* key) {
        const auto found = stored.find(key);
        return found == stored.end() ? std::nullopt : std::optional(found->second);
      };
      EXPECT_EQ(value("currency_lowBits"), PreferenceValue(std::int64_t{250}));
      EXPECT_EQ(value(kRoundKey), PreferenceValue("the stake of 250 and its cards"s));
      EXPECT_EQ(value(kSalvageReportKey), PreferenceValue(std::string(c.report)));
      // The damaged store is set aside once, as it was, and nothing else of the mending is left behind.
      std::vector<std::string> names;
      for (const auto& entry : fs::directory_iterator(base)) names.push_back(entry.path().filename());
      std::ranges::sort(names);
      std::vector<std::string> expected{"prefs.db", "prefs.db.corrupt"};
      if (c.withLog) expected.push_back("prefs.db.corrupt-wal");
      EXPECT_EQ(names, expected);
      EXPECT_TRUE(FileContents(path + ".corrupt") == damaged.file);
      if (c.withLog) {
        EXPECT_TRUE(FileContents(path + ".corrupt-wal") == damaged.log);
      }
    }
  }
}

}  // namespace

// A store damaged again before the player has read of the first mending: the second report tells of the
// losses of both, and counts the first one's NULLs among them rather than among what was kept.
TEST_F(MendingTest, ASecondMendingTellsWhatTheFirstLostToo) {
  log.Allow("is damaged");
  ScratchFolder folder;
  const std::string path = folder / "prefs.db";
  Lay(fs::path(path).parent_path(), path, MakeDamagedStore(path, false, false));
  ASSERT_EQ(device::SqlitePreferences(path).Load().at(kSalvageReportKey), PreferenceValue("186 117 1"s));

  // Then the key index of the mended store, which the table repeats, is damaged: this loses nothing more.
  std::string mended = FileContents(path);
  ASSERT_GE(mended.size(), 3 * kPage);
  std::fill_n(mended.begin() + 2 * kPage, kPage, '\xa5');
  std::ofstream(path, std::ios::binary) << mended;
  const PreferenceMap stored = device::SqlitePreferences(path).Load();
  EXPECT_EQ(stored.at(kSalvageReportKey), PreferenceValue("186 117 1"s));
  EXPECT_EQ(stored.at("currency_lowBits"), PreferenceValue(std::int64_t{250}));
  EXPECT_TRUE(fs::exists(path + ".corrupt.1"));
}
