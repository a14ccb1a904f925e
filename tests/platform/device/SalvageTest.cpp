// Damaged stores built here byte by byte, and what the salvage reads of them: its counts must say exactly
// what was kept and lost wherever that can be known, and reading must leave the files as they were.
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/device/storage/PageScan.h"
#include "platform/device/storage/Salvage.h"
#include "tests/support/Process.h"

namespace {

using namespace engine;
using namespace testing;
using namespace std::string_literals;
namespace fs = std::filesystem;

constexpr std::size_t kPage = 4096, kLogHeader = 32, kFrame = 24 + kPage;

// The keys and values of a store as SQLite reads it, with a NULL as a NaN.
PreferenceMap Read(sqlite3* database) {
  PreferenceMap values;
  sqlite3_stmt* rows = nullptr;
  sqlite3_prepare_v2(database, "SELECT key, value FROM prefs", -1, &rows, nullptr);
  while (sqlite3_step(rows) == SQLITE_ROW) {
    const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(rows, 0)),
                          sqlite3_column_bytes(rows, 0));
    switch (sqlite3_column_type(rows, 1)) {
      case SQLITE_INTEGER:
        values[key] = std::int64_t{sqlite3_column_int64(rows, 1)};
        break;
      case SQLITE_NULL:
        values[key] = std::numeric_limits<double>::quiet_NaN();
        break;
      default:
        values[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, 1)),
                                  sqlite3_column_bytes(rows, 1));
    }
  }
  sqlite3_finalize(rows);
  return values;
}

// Equal, where a NaN equals a NaN.
bool Same(const PreferenceMap& a, const PreferenceMap& b) {
  return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
    const auto* realX = std::get_if<double>(&x.second);
    const auto* realY = std::get_if<double>(&y.second);
    return x.first == y.first &&
           (x.second == y.second || (realX && realY && std::isnan(*realX) && std::isnan(*realY)));
  });
}

class SalvageTest : public Test {
 protected:
  // A store made as the game makes one: its schema in one commit and then each of `commits` in one more,
  // of which the last `inLog` stay in its log, as a run leaves them that ends before it folds them in. A
  // NaN deletes its key.
  void Build(const std::vector<PreferenceMap>& commits, std::size_t inLog) {
    for (const auto& entry : fs::directory_iterator(fs::path(file).parent_path())) fs::remove(entry.path());
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const auto run = [&](const std::string& sql) {
      EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    };
    run("PRAGMA journal_mode = WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
    sqlite3_stmt *put = nullptr, *erase = nullptr;
    sqlite3_prepare_v2(database, "INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                       -1, &put, nullptr);
    sqlite3_prepare_v2(database, "DELETE FROM prefs WHERE key = ?1", -1, &erase, nullptr);
    for (std::size_t commit = 0; commit < commits.size(); ++commit) {
      if (commit + inLog == commits.size()) run("PRAGMA wal_checkpoint(TRUNCATE)");
      run("BEGIN");
      for (const auto& [key, value] : commits[commit]) {
        if (const auto* real = std::get_if<double>(&value); real && std::isnan(*real)) {
          sqlite3_bind_text64(erase, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
          EXPECT_EQ(sqlite3_step(erase), SQLITE_DONE);
          sqlite3_reset(erase);
          continue;
        }
        sqlite3_bind_text64(put, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        if (const auto* number = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(put, 2, *number);
        if (const auto* text = std::get_if<std::string>(&value))
          sqlite3_bind_text64(put, 2, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        EXPECT_EQ(sqlite3_step(put), SQLITE_DONE);
        sqlite3_reset(put);
      }
      run("COMMIT");
    }
    if (inLog == 0) run("PRAGMA wal_checkpoint(TRUNCATE)");
    sqlite3_finalize(put);
    sqlite3_finalize(erase);
    sqlite3_close(database);
    store = FileContents(file);
    log = fs::exists(file + "-wal") ? FileContents(file + "-wal") : "";
  }

  // What SQLite shows of the damaged store, read from a copy so that the store stays as it is.
  PreferenceMap AsSqliteReadsIt() {
    const ScratchFolder copy;
    fs::copy_file(file, copy / "prefs.db");
    if (fs::exists(file + "-wal")) fs::copy_file(file + "-wal", copy / "prefs.db-wal");
    sqlite3* database = nullptr;
    sqlite3_open_v2((copy / "prefs.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    PreferenceMap values = Read(database);
    sqlite3_close(database);
    return values;
  }

  void Write(const std::string& damagedStore, const std::string& damagedLog) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damagedStore;
    if (!damagedLog.empty()) std::ofstream(file + "-wal", std::ios::binary | std::ios::trunc) << damagedLog;
  }

  // Salvages the store as written, and checks that it is still as it was, with nothing new beside it.
  device::Salvaged SalvageUntouched() {
    std::vector<std::pair<std::string, std::string>> before;
    for (const auto& entry : fs::directory_iterator(fs::path(file).parent_path()))
      before.emplace_back(entry.path(), FileContents(entry.path()));
    device::Salvaged salvaged = device::Salvage(file);
    std::vector<std::pair<std::string, std::string>> after;
    for (const auto& entry : fs::directory_iterator(fs::path(file).parent_path()))
      after.emplace_back(entry.path(), FileContents(entry.path()));
    std::ranges::sort(before);
    std::ranges::sort(after);
    EXPECT_TRUE(before == after) << "reading changed the files or made new ones";
    return salvaged;
  }

  // Checks what the salvage of the store's file, damaged so and without a log, keeps (a lost key as a NaN)
  // and counts lost.
  void ExpectSalvaged(const std::string& damaged, const PreferenceMap& expected, std::int64_t lost) {
    Write(damaged, "");
    const device::Salvaged salvaged = SalvageUntouched();
    PreferenceMap kept = salvaged.rows;
    for (const std::string& key : salvaged.missing)
      kept.emplace(key, std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(Same(kept, expected));
    EXPECT_EQ(salvaged.lost, lost);
  }

  // Where the bytes lie on a leaf of the table in the store's file. Pages that were split keep stale copies
  // of cells that are no longer theirs.
  std::size_t FindOnALeaf(const std::string& bytes) const {
    std::size_t at = store.find(bytes);
    while (at != std::string::npos && store[at / kPage * kPage] != '\x0d') at = store.find(bytes, at + 1);
    EXPECT_NE(at, std::string::npos) << bytes;
    return at;
  }

  ScratchFolder folder;
  std::string file = folder / "prefs.db";
  std::string store, log;  // As built.
};

// Rows enough for a few leaves of the table; their keys fit on one page of the index.
PreferenceMap Rows(int count) {
  PreferenceMap rows{{"currency_lowBits", std::int64_t{12'345}}, {"currency_highBits", std::int64_t{3}}};
  for (int row = 0; row < count; ++row)
    rows[fmt::format("row_{:03}", row)] = fmt::format("the value of row {:03}, padded out", row);
  return rows;
}

std::size_t Big(const std::string& bytes, std::size_t at) {
  return std::size_t{static_cast<unsigned char>(bytes[at])} << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

void Wipe(std::string& file, std::size_t page) {
  std::fill_n(file.begin() + static_cast<std::ptrdiff_t>((page - 1) * kPage), kPage, '\xa5');
}

// A store whose file lies empty beside its log is read from the log alone, as far as its commits hold; a
// log that holds no more than the schema, whole or with one commit after it that fails, is a store in
// which nothing was ever stored.
TEST_F(SalvageTest, AStoreIsReadFromItsLogAlone) {
  const PreferenceMap first{{"currency_lowBits", std::int64_t{500}}, {"user_id", "a player"s}};
  const PreferenceMap second{{"currency_lowBits", std::int64_t{450}}, {"rounds", std::int64_t{1}}};
  PreferenceMap both = first;
  for (const auto& [key, value] : second) both[key] = value;
  const struct {
    const char* what;
    std::vector<PreferenceMap> commits;
    std::function<void(std::string&)> damage;  // To the log.
    PreferenceMap kept;
    bool players;
  } cases[] = {
      {"the schema alone", {}, [](std::string&) {}, {}, false},
      {"two commits", {first, second}, [](std::string&) {}, both, true},
      {"the last of two cut short",
       {first, second},
       [](std::string& log) { log.resize(log.size() - kPage / 2); },
       first,
       true},
      {"the first torn, as a crash leaves it",
       {first},
       [](std::string& log) { log[log.size() - 100] ^= 0x10; },
       {},
       false},
      {"the first damaged, with one after it",
       {first, second},
       [](std::string& log) { log[kLogHeader + 3 * kFrame + 100] ^= 0x10; },
       {},
       true},
      // SQLite would read none of the frames, but they still prove themselves from the header's checksum.
      {"a header that fails its checksum",
       {first, second},
       [](std::string& log) { log[12] ^= 1; },
       both,
       true},
      {"a header whose checksum is damaged",
       {first, second},
       [](std::string& log) { log[25] ^= 1; },
       both,
       true},
      {"a header damaged in both its halves",
       {first, second},
       [](std::string& log) { log[12] ^= 1, log[25] ^= 1; },
       {},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.commits, c.commits.size() + 1);
    ASSERT_GE(log.size(), kLogHeader + 3 * kFrame);
    std::string damaged = log;
    c.damage(damaged);
    Write("", damaged);
    const device::Salvaged salvaged = SalvageUntouched();
    EXPECT_TRUE(Same(salvaged.rows, c.kept));
    EXPECT_EQ(salvaged.lost, 0);
    EXPECT_EQ(salvaged.players, c.players);
    EXPECT_TRUE(Same(device::ScanPages(file).rows, c.kept));
  }
}

// A file left empty beside a log that holds a few leaves of a larger record: the freelist, which page 1
// holds, can't be read, but any change to it rewrites page 1, so a leaf that the log wrote after its last
// write of page 1 is current. One that the log wrote before a commit that changed the freelist may since
// have been freed, and its rows deleted.
TEST_F(SalvageTest, LeavesOfTheLogAreCurrentWhenWrittenSinceTheFreelistChanged) {
  const PreferenceMap rows = Rows(400);
  const PreferenceMap changed{{"row_150", "changed"s}, {"row_151", "changed too"s}};
  PreferenceMap changedLater, deleted;
  for (int row = 300; row < 400; ++row) {
    changedLater[fmt::format("row_{:03}", row)] = "changed before it was deleted"s;
    deleted[fmt::format("row_{:03}", row)] = std::nan("");
  }
  const struct {
    const char* what;
    std::vector<PreferenceMap> inLog;
    bool keepsTheChange;
  } cases[] = {
      {"rows changed", {changed}, true},
      {"rows changed, and others deleted after", {changed, changedLater, deleted}, true},
      {"rows deleted, and others changed after", {deleted, changed}, true},
      {"rows changed, and deleted after", {changedLater, deleted}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PreferenceMap> commits{rows};
    commits.insert(commits.end(), c.inLog.begin(), c.inLog.end());
    Build(commits, c.inLog.size());
    PreferenceMap state = rows;
    for (const PreferenceMap& commit : c.inLog) {
      for (const auto& [key, value] : commit) {
        const auto* real = std::get_if<double>(&value);
        real ? void(state.erase(key)) : void(state[key] = value);
      }
    }
    Write("", log);
    const device::Salvaged salvaged = SalvageUntouched();
    EXPECT_TRUE(salvaged.players);
    EXPECT_GT(salvaged.lost, 0) << "the leaves that only the file held";
    for (const auto& [key, value] : salvaged.rows) {
      ASSERT_TRUE(state.contains(key)) << key << " was deleted";
      EXPECT_TRUE(state.at(key) == value) << key;
    }
    EXPECT_EQ(salvaged.rows.contains("row_150"), c.keepsTheChange);
    EXPECT_EQ(salvaged.rows.contains("row_151"), c.keepsTheChange);
  }
}

// A frame of the log whose checksum fails ends the log there, with everything after it: the store is as
// its last commit before that left it, which is what SQLite shows, and nothing of it is lost.
TEST_F(SalvageTest, ALogIsReadOnlyAsFarAsItsChecksumsHold) {
  const PreferenceMap first = Rows(200);
  const PreferenceMap later{
      {"currency_lowBits", std::int64_t{99}}, {"row_150", "changed"s}, {"new", "added"s}};
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
  } cases[] = {
      {"a byte of a page", [](std::string& log) { log[kLogHeader + 24 + 300] ^= 0x01; }},
      {"a frame's page number", [](std::string& log) { log[kLogHeader + 3] ^= 0x04; }},
      {"a frame's checksum", [](std::string& log) { log[kLogHeader + 17] ^= 0x80; }},
      {"the last frame cut short", [](std::string& log) { log.resize(log.size() - 10); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Build({first, later}, 1);
    std::string damaged = log;
    c.damage(damaged);
    // With page 1 damaged too, so that nothing can be read through SQL.
    std::string damagedStore = store;
    Wipe(damagedStore, 1);
    Write(store, damaged);
    EXPECT_TRUE(Same(AsSqliteReadsIt(), first));
    Write(damagedStore, damaged);
    const device::Salvaged salvaged = SalvageUntouched();
    EXPECT_TRUE(Same(salvaged.rows, first));
    EXPECT_EQ(salvaged.lost, 0);
    EXPECT_TRUE(salvaged.players);
  }
}

// Each cell of a leaf of the table that can't be read is a lost entry, and only those are: whether or not
// the index still names its key, however the index is damaged, and whatever a damaged key looks like.
TEST_F(SalvageTest, EveryCellThatCantBeReadIsCountedAndNoOther) {
  const PreferenceMap rows = Rows(100);
  Build({rows}, 0);
  ASSERT_EQ(store.size(), 5 * kPage) << "page 2 is the table's root over two leaves, page 3 the index";
  ASSERT_EQ(store[2 * kPage], '\x0a');
  const double lost = std::numeric_limits<double>::quiet_NaN();
  const auto without = [&](const std::string& key) {
    PreferenceMap kept = rows;
    kept.erase(key);
    return kept;
  };
  const auto with = [&](const std::string& key, PreferenceValue value) {
    PreferenceMap kept = without(key);
    kept[key] = value;
    return kept;
  };
  const std::size_t row = FindOnALeaf("row_050the value");  // Its cell on the table's leaf.
  // The count of cells of the leaf that holds the last row, whose cell is the last that it names.
  const std::size_t lastCount = FindOnALeaf("row_099the value") / kPage * kPage + 4;
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
    PreferenceMap kept;  // Lost keys as NaN.
    std::int64_t lost;
  } cases[] = {
      {"a cell whose header runs past its payload", [&](std::string& s) { s[row - 3] = 0x7f; },
       with("row_050", lost), 1},
      {"that cell, and the page of the index that names it",
       [&](std::string& s) { s[row - 3] = 0x7f, Wipe(s, 3); }, without("row_050"), 1},
      {"the index wiped", [&](std::string& s) { Wipe(s, 3); }, rows, 0},
      {"the index's type made a table leaf's", [&](std::string& s) { s[2 * kPage] = 0x0d; }, rows, 0},
      {"the index's type made unknown", [&](std::string& s) { s[2 * kPage] = 0x3c; }, rows, 0},
      {"the index's count of cells", [&](std::string& s) { s[2 * kPage + 4] ^= 0x40; }, rows, 0},
      {"the index's type made a table leaf's, and the schema wiped",
       [&](std::string& s) { s[2 * kPage] = 0x0d, Wipe(s, 1); }, rows, 0},
      {"a leaf's count of cells lowered", [&](std::string& s) { --s[lastCount]; }, with("row_099", lost), 1},
      // Its header no longer adds up, but every byte of it is still a cell that reads as a row.
      {"a leaf's first free block pointed off the page, and the index wiped",
       [&](std::string& s) { s[lastCount - 3] = '\xff', Wipe(s, 3); }, rows, 0},
      {"a leaf's count of cells lowered, and the index wiped",
       [&](std::string& s) { --s[lastCount], Wipe(s, 3); }, without("row_099"), 1},
      {"a key cleared to zeros", [&](std::string& s) { std::fill_n(s.begin() + row + 4, 3, '\0'); },
       with("row_050", lost), 1},
      {"a key with a letter changed", [&](std::string& s) { s[row + 4] = 'z'; }, with("row_050", lost), 1},
      {"a key cleared to zeros, and the index wiped",
       [&](std::string& s) { std::fill_n(s.begin() + row + 4, 3, '\0'), Wipe(s, 3); }, without("row_050"), 1},
      // It sorts where the index's entry lies, as the index's key does, and which is damaged can't be
      // known: both are kept, and the entry counts as lost.
      {"a key whose length runs into its value", [&](std::string& s) { s[row - 2] += 2, s[row - 1] -= 2; },
       [&] {
         PreferenceMap kept = with("row_050", lost);
         kept["row_050t"] = "he value of row 050, padded out"s;
         return kept;
       }(),
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string damaged = store;
    c.damage(damaged);
    ExpectSalvaged(damaged, c.kept, c.lost);
  }
}

// A record small enough for one leaf of the table and one of the index, on pages 2 and 3, where damage to
// either page is read against the other: the index can name a row only as far as the table can't be read,
// and each cell of the table counts once, whatever damage the page's own count or pointers take.
TEST_F(SalvageTest, OneLeafIsCountedAgainstItsIndex) {
  PreferenceMap rows = Rows(28);
  rows["game_music"] = std::int64_t{1};
  rows["game_sound"] = std::int64_t{1};
  Build({rows}, 0);
  ASSERT_EQ(store.size(), 3 * kPage);
  ASSERT_EQ(store[kPage], '\x0d');
  ASSERT_EQ(Big(store, kPage + 3), rows.size()) << "the leaf's count of cells";
  const double lost = std::numeric_limits<double>::quiet_NaN();
  const auto without = [&](std::initializer_list<std::string> keys) {
    PreferenceMap kept = rows;
    for (const std::string& key : keys) kept.erase(key);
    return kept;
  };
  // Where a key lies in the index, and a damage to its entry's record header that leaves it unreadable.
  const auto indexed = [&](const std::string& key) { return store.find(key, 2 * kPage); };
  const auto unreadableEntry = [&](std::string& s, const std::string& key) { s[indexed(key) - 3] = 0x7f; };
  // The leaf's cells lie in the order of their rowids, which is the order in which they were written; its
  // last five hold the last five keys.
  const auto lastFive = [&](std::string& s) {
    s[kPage + 4] = static_cast<char>(s[kPage + 4] - 5);
    for (const char* key : {"row_023", "row_024", "row_025", "row_026", "row_027"}) unreadableEntry(s, key);
  };
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
    PreferenceMap kept;  // Lost keys as NaN.
    std::int64_t lost;
  } cases[] = {
      {"an index key made another sound key that sorts where it lies",
       [&](std::string& s) { s[indexed("game_music") + 8] = '\xc3', s[indexed("game_music") + 9] = '\xa9'; },
       rows, 0},
      // The table holds each key once, so which of its two cells holds the key can't be known.
      {"a key in the table made another's with the same value",
       [&](std::string& s) { s.replace(s.find("game_music", kPage), 10, "game_sound"); },
       [&] {
         PreferenceMap kept = rows;
         kept["game_music"] = kept["game_sound"] = lost;
         return kept;
       }(),
       2},
      {"an index key made one that sorts elsewhere", [&](std::string& s) { s[indexed("row_010") + 4] = '9'; },
       rows, 0},
      {"the leaf's count of cells lowered by five, and their entries unreadable", lastFive,
       without({"row_023", "row_024", "row_025", "row_026", "row_027"}), 5},
      {"the leaf's count of cells lowered by five, with their entries",
       [&](std::string& s) { s[kPage + 4] -= 5; },
       [&] {
         PreferenceMap kept = rows;
         for (const char* key : {"row_023", "row_024", "row_025", "row_026", "row_027"}) kept[key] = lost;
         return kept;
       }(),
       5},
      {"the leaf's count of cells raised", [&](std::string& s) { s[kPage + 4] += 5; }, rows, 0},
      {"a cell pointer cleared, and its entry unreadable",
       [&](std::string& s) {
         s[kPage + 8 + 2 * 11] = s[kPage + 9 + 2 * 11] = 0, unreadableEntry(s, "row_007");
       },
       without({"row_007"}), 1},
      {"a cell pointer cleared", [&](std::string& s) { s[kPage + 8 + 2 * 11] = s[kPage + 9 + 2 * 11] = 0; },
       [&] {
         PreferenceMap kept = rows;
         kept["row_007"] = lost;
         return kept;
       }(),
       1},
      {"the leaf's type made an index interior's", [&](std::string& s) { s[kPage] = 0x02; }, rows, 0},
      {"the leaf's type made a table interior's", [&](std::string& s) { s[kPage] = 0x05; }, rows, 0},
      {"the leaf's type made an index leaf's", [&](std::string& s) { s[kPage] = 0x0a; }, rows, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string damaged = store;
    c.damage(damaged);
    ExpectSalvaged(damaged, c.kept, c.lost);
  }
  // Whatever key an entry of the index is made into, the table's rows, read whole, are all kept.
  for (const auto& [key, value] : rows) {
    SCOPED_TRACE(key);
    std::string damaged = store;
    damaged.replace(indexed(key) + key.size() - 2, 2, "\xc3\xa9");
    ExpectSalvaged(damaged, rows, 0);
  }
}

// Keys that the game writes, and what damage makes of them.
TEST(SoundKeyTest, AKeyIsValidTextWithoutControls) {
  for (const char* key : {"currency_lowBits", "Jacks or Better_jackpot_lowBits", "stats.best hand",
                          "ach_\xc3\xa9t\xc3\xa9_tier", "\xe2\x98\x85", "\xf0\x9f\x98\x80"}) {
    EXPECT_TRUE(device::IsSoundKey(key)) << key;
  }
  for (const std::string& key :
       {""s, "Jacks or Better_jackpot_lowB\0\0\0"s, "tab\there"s, "del\x7f"s, "c1\xc2\x85"s, "high\xe1"s,
        "\xc0\xaf"s, "\xed\xa0\x80"s, "\xf4\x90\x80\x80"s, "\x80"s}) {
    EXPECT_FALSE(device::IsSoundKey(key)) << key;
  }
}

}  // namespace
