#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <limits>

#include "platform/device/DeviceError.h"
#include "platform/device/storage/DataDirectory.h"
#include "platform/engine/SalvageReport.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Process.h"

namespace {

using namespace engine;
using namespace testing;
using namespace std::string_literals;
using device::SqlitePreferences;

class StorageTest : public EngineTest {
 protected:
  PreferenceMap Stored() { return SqlitePreferences(file).Load(); }

  ScratchFolder folder;
  std::string file = folder / "prefs.db";
};

TEST_F(StorageTest, ValuesKeepTheirTypesAcrossRuns) {
  const PreferenceMap values{{"int", std::int64_t{-5'000'000'000}},
                             {"whole float", 2.0},
                             {"digits", "007"s},
                             {"'); DROP TABLE prefs; --", ""s},
                             {"bytes", "a\0\xff"s}};
  {
    SqlitePreferences store(file);
    store.Commit({{"gone", 1.5}, {"int", "text first"s}});
    store.Commit({values.begin(), values.end()});
    store.Commit({{"gone", std::nullopt}});
  }
  EXPECT_EQ(Stored(), values);
}

// The game writes neither, but a NULL or a BLOB in the file is a value that is there: it must not read as a
// key that was never written.
TEST_F(StorageTest, ANullOrABlobIsLoadedAsAValue) {
  SqlitePreferences(file).Commit({{"kept", std::int64_t{1}}});
  {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database,
                           "INSERT INTO prefs VALUES('null', NULL), ('blob', x'3100ff'), ('empty blob', x'')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
  }
  const PreferenceMap loaded = Stored();
  EXPECT_EQ(loaded.size(), 4u);
  EXPECT_TRUE(std::isnan(std::get<double>(loaded.at("null"))));
  EXPECT_EQ(loaded.at("blob"), PreferenceValue("1\0\xff"s));
  EXPECT_EQ(loaded.at("empty blob"), PreferenceValue(""s));

  // A NaN is stored as a NULL, so it comes back as it went.
  SqlitePreferences(file).Commit({{"nan", std::numeric_limits<double>::quiet_NaN()}});
  EXPECT_TRUE(std::isnan(std::get<double>(Stored().at("nan"))));
}

TEST_F(StorageTest, ADamagedStoreIsKeptAsideAndANewOneStarts) {
  SqlitePreferences(file).Commit({{"long", std::string(20000, 'x')}});
  const std::string sound = FileContents(file);
  const double lost = std::numeric_limits<double>::quiet_NaN();
  // Nothing of it could be read, and the new store says so, whether anything was lost, and whether the file
  // held a record. The index still names the row whose pages were cut off, which is kept as damage.
  const struct {
    std::string damaged, suffix, report;
    PreferenceMap kept;
  } cases[] = {
      {"not a database at all, though long enough to have the header of one", ".corrupt", "0 0 0", {}},
      {sound.substr(0, sound.size() / 2), ".corrupt.1", "0 1 1", {{"long", lost}}},
      {sound.substr(0, 4096) + std::string(sound.size() - 4096, '?'), ".corrupt.2", "0 1 1", {}},
  };
  for (auto [damaged, suffix, report, kept] : cases) {
    std::ofstream(file, std::ios::binary) << damaged;
    SqlitePreferences(file).Commit({{"fresh", 1.0}});
    kept.insert({{"fresh", 1.0}, {kSalvageReportKey, report}});
    const PreferenceMap stored = Stored();
    EXPECT_EQ(stored.size(), kept.size()) << suffix;
    for (const auto& [key, value] : kept) {
      const auto* real = std::get_if<double>(&value);
      EXPECT_TRUE(stored.contains(key) && (stored.at(key) == value || (real && std::isnan(*real))))
          << suffix << " " << key;
    }
    EXPECT_TRUE(FileContents(file + suffix) == damaged) << suffix;
  }
  EXPECT_EQ(log.Count("is damaged"), 3);
}

constexpr std::size_t kPage = 4096;

// A row that the damaged store still named, but whose value could not be read, is kept as a NULL.
bool IsLost(const PreferenceMap& values, const std::string& key) {
  const auto found = values.find(key);
  return found != values.end() && std::holds_alternative<double>(found->second) &&
         std::isnan(std::get<double>(found->second));
}

// Equal, where a NULL equals a NULL.
bool Same(const PreferenceMap& a, const PreferenceMap& b) {
  return a.size() == b.size() && std::ranges::all_of(a, [&](const auto& entry) {
           const auto other = b.find(entry.first);
           return other != b.end() &&
                  (entry.second == other->second || (IsLost(a, entry.first) && IsLost(b, entry.first)));
         });
}

// A page of the table that is damaged loses the rows on it, and only those.
TEST_F(StorageTest, ADamagedPageLosesOnlyItsOwnRows) {
  PreferenceMap values{{"currency_lowBits", std::int64_t{12'345}}, {"currency_highBits", std::int64_t{3}}};
  for (int row = 0; row < 400; ++row)
    values[fmt::format("row_{:03}", row)] = fmt::format("the value of row {:03}, padded out", row);
  {
    SqlitePreferences store(file);
    store.Commit({values.begin(), values.end()});
  }
  std::string damaged = FileContents(file);
  const std::size_t page = damaged.find("the value of row 300") / kPage * kPage;
  ASSERT_EQ(damaged.substr(page, kPage).find("currency"), std::string::npos);
  std::fill_n(damaged.begin() + page, kPage, '\xa5');
  std::ofstream(file, std::ios::binary) << damaged;

  const PreferenceMap salvaged = Stored();
  EXPECT_TRUE(FileContents(file + ".corrupt") == damaged);
  EXPECT_EQ(salvaged.at("currency_lowBits"), values.at("currency_lowBits"));
  EXPECT_EQ(salvaged.at("currency_highBits"), values.at("currency_highBits"));
  EXPECT_TRUE(IsLost(salvaged, "row_300"));
  std::size_t kept = 0;
  for (const auto& [key, value] : values) {
    const auto found = salvaged.find(key);
    if (found == salvaged.end() || IsLost(salvaged, key)) continue;
    EXPECT_EQ(found->second, value) << key;
    ++kept;
  }
  // Rows on both sides of the damaged page are kept, and the report counts what the index still named.
  EXPECT_TRUE(salvaged.contains("row_000") && salvaged.contains("row_399"));
  EXPECT_LE(values.size() - kept, kPage / 40);  // Each row takes more than 40 bytes of its page.
  EXPECT_EQ(salvaged.size(), values.size() + 1) << "every row that the index named is there, lost or not";
  EXPECT_EQ(salvaged.at(kSalvageReportKey),
            PreferenceValue(fmt::format("{} {} 1", kept, values.size() - kept)));
  EXPECT_TRUE(log.Saw("is damaged"));

  // The new store is sound, and a second opening sets nothing more aside.
  EXPECT_TRUE(Same(Stored(), salvaged));
  EXPECT_FALSE(std::filesystem::exists(file + ".corrupt.1"));
}

void Damage(std::string& file, std::size_t page) {
  std::fill_n(file.begin() + static_cast<std::ptrdiff_t>((page - 1) * kPage), kPage, '\xa5');
}

// Every read through SQL starts at the schema on page 1 and at the table's root, so damage to those, and to
// the pages between the root and the leaves, must not lose the rows on sound leaves.
TEST_F(StorageTest, DamageAboveTheLeavesLosesNoRow) {
  log.Allow("is damaged");
  const auto rows = [](int count) {
    PreferenceMap values{{"currency_lowBits", std::int64_t{12'345}},
                         {"currency_highBits", std::int64_t{3}},
                         {"nothing", ""s},
                         {"real", 2.5},
                         {"null", std::numeric_limits<double>::quiet_NaN()}};
    for (int row = 0; row < count; ++row)
      values[fmt::format("row_{:03}", row)] = fmt::format("the value of row {:03}, padded out", row);
    return values;
  };
  // A young store holds all its rows on its root, page 2; a larger one has an inner root, and one larger
  // still has inner pages below its root, and here a row that overflows its leaf.
  PreferenceMap large = rows(0);
  for (int row = 0; row < 1300; ++row)
    large[fmt::format("long_{:04}", row)] = std::string(2000, 'a' + row % 26);
  large["longest"] = std::string(10'000, 'y');
  constexpr std::size_t kInner = 0;         // The first inner page below the root.
  constexpr std::size_t kRow = 1'000'000;   // The size of the cell of the row "row_010".
  constexpr std::size_t kType = 1'000'001;  // The byte that says what page 2 is.
  const struct {
    const char* what;
    PreferenceMap values;
    std::vector<std::size_t> pages;
  } cases[] = {
      {"page 1 of a young store", rows(32), {1}},
      {"a row on the root of a young store", rows(32), {kRow}},
      {"the type of the root of a young store", rows(32), {kType}},
      {"page 1 of a larger store", rows(332), {1}},
      {"the inner root of a larger store", rows(332), {2}},
      {"page 1 of a store with inner pages below the root", large, {1}},
      {"an inner page below the root", large, {kInner}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(file).parent_path()))
      std::filesystem::remove(entry.path());
    SqlitePreferences(file).Commit({c.values.begin(), c.values.end()});
    std::string damaged = FileContents(file);
    for (std::size_t page : c.pages) {
      if (page == kInner) {
        for (page = 3; page * kPage <= damaged.size() && damaged[(page - 1) * kPage] != '\x05';) ++page;
        ASSERT_LE(page * kPage, damaged.size());
      }
      if (page == kRow) {
        // Its size, the byte before its rowid and its record's header, says that it runs into the next.
        damaged[damaged.find("row_010") - 5] = '\x7f';
      } else if (page == kType) {
        damaged[kPage] = '\x0c';
      } else {
        Damage(damaged, page);
      }
    }
    std::ofstream(file, std::ios::binary) << damaged;

    PreferenceMap salvaged = Stored();
    if (c.pages == std::vector{kRow} && IsLost(salvaged, "row_010")) {
      // That row may be lost, but none other.
      EXPECT_EQ(salvaged.at(kSalvageReportKey), PreferenceValue(fmt::format("{} 1 1", c.values.size() - 1)));
      salvaged["row_010"] = c.values.at("row_010");
    } else {
      EXPECT_EQ(salvaged.at(kSalvageReportKey), PreferenceValue(fmt::format("{} 0 1", c.values.size())));
    }
    salvaged.erase(kSalvageReportKey);
    EXPECT_TRUE(std::isnan(std::get<double>(salvaged.at("null"))));
    salvaged.erase("null");
    PreferenceMap expected = c.values;
    expected.erase("null");
    EXPECT_TRUE(salvaged == expected);
  }
}

// A page on the freelist may still hold the rows it held before they were deleted (SQLite may wipe it or
// not). With page 1 sound the freelist names such pages; without it, the tree still says which leaves are
// current, and rows found only elsewhere may be deleted ones.
TEST_F(StorageTest, DeletedRowsAreNotBroughtBack) {
  log.Allow("is damaged");
  constexpr std::int64_t kOld = 0x7a11ed01, kNew = 5;
  PreferenceChanges first{{"currency_lowBits", kOld}, {"currency_highBits", kOld}};
  for (int row = 0; row < 300; ++row)
    first[fmt::format("row_{:03}", row)] = fmt::format("the value of row {:03}, padded out", row);
  // Then the balance and most rows are deleted, which frees their pages, and the balance written again.
  PreferenceChanges then{{"currency_lowBits", kNew}, {"currency_highBits", std::int64_t{0}}};
  for (int row = 0; row < 100; ++row) then[fmt::format("row_{:03}", row)] = std::nullopt;
  SqlitePreferences(file).Commit(first);
  const std::string before = FileContents(file);
  {
    SqlitePreferences store(file);
    store.Commit({{"currency_lowBits", std::nullopt}, {"currency_highBits", std::nullopt}});
    store.Commit(then);
  }
  std::string sound = FileContents(file);
  const auto number = [](std::string_view bytes, std::size_t at) {
    std::size_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  // The first page that the freelist names, as it was before: a leaf that held the old balance.
  const std::size_t trunk = number(sound, 32);
  ASSERT_GT(trunk, 2u);
  ASSERT_GT(number(sound, (trunk - 1) * kPage + 4), 0u);
  const std::size_t freed = number(sound, (trunk - 1) * kPage + 8);
  const std::size_t old = before.find(std::string("\x7a\x11\xed\x01", 4), 2 * kPage) / kPage;
  ASSERT_LT(old * kPage, before.size());
  sound.replace((freed - 1) * kPage, kPage, before.substr(old * kPage, kPage));

  for (const std::size_t page : {1, 2}) {
    SCOPED_TRACE(page);
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(file).parent_path()))
      std::filesystem::remove(entry.path());
    std::string damaged = sound;
    Damage(damaged, page);
    std::ofstream(file, std::ios::binary) << damaged;
    const PreferenceMap salvaged = Stored();
    const auto value = [&](const char* key) {
      const auto found = salvaged.find(key);
      return found == salvaged.end() ? std::nullopt : std::optional(found->second);
    };
    EXPECT_EQ(value("currency_lowBits"), PreferenceValue(kNew));
    EXPECT_EQ(value("currency_highBits"), PreferenceValue(std::int64_t{0}));
    // A deleted row that the damage leaves in doubt is kept as lost, never with its old value.
    for (int row = 0; row < 100; ++row) {
      const std::string key = fmt::format("row_{:03}", row);
      EXPECT_TRUE(!salvaged.contains(key) || IsLost(salvaged, key)) << key;
    }
    EXPECT_TRUE(salvaged.contains("row_100") && salvaged.contains("row_299"));
    EXPECT_FALSE(IsLost(salvaged, "row_100") || IsLost(salvaged, "row_299"));
  }
}

// The latest commits may be in the log alone, when a run ended before they were folded into the file; the
// file's own copies of their pages are older.
TEST_F(StorageTest, TheLogsCommitsAreReadOverTheFile) {
  log.Allow("is damaged");
  PreferenceChanges rows{{"currency_lowBits", std::int64_t{1'000'000}}};
  for (int row = 0; row < 300; ++row)
    rows[fmt::format("row_{:03}", row)] = fmt::format("the value of row {:03}, padded out", row);
  SqlitePreferences(file).Commit(rows);
  {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(database, "UPDATE prefs SET value = 7 WHERE key = 'currency_lowBits'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(database);
  }
  ASSERT_TRUE(std::filesystem::file_size(file + "-wal") > 0);
  std::string damaged = FileContents(file);
  Damage(damaged, 1);
  std::ofstream(file, std::ios::binary) << damaged;
  const PreferenceMap salvaged = Stored();
  EXPECT_EQ(salvaged.at("currency_lowBits"), PreferenceValue(std::int64_t{7}));
  EXPECT_EQ(salvaged.size(), 302u);
}

// SQLite opens a file whose header names a later format for writing read-only, and every commit would fail.
TEST_F(StorageTest, AHeaderThatAllowsNoWritesIsDamage) {
  SqlitePreferences(file).Commit({{"kept", std::int64_t{1}}});
  std::string damaged = FileContents(file);
  damaged[18] = 3;
  std::ofstream(file, std::ios::binary) << damaged;
  SqlitePreferences(file).Commit({{"written", std::int64_t{2}}});
  EXPECT_EQ(Stored(),
            (PreferenceMap{
                {"kept", std::int64_t{1}}, {"written", std::int64_t{2}}, {kSalvageReportKey, "1 0 1"s}}));
  EXPECT_TRUE(log.Saw("its header allows no writes"));
}

TEST_F(StorageTest, AStoreThatMerelyCannotBeOpenedStaysWhereItIs) {
  std::filesystem::create_directory(file);
  EXPECT_THROW(SqlitePreferences{file}, device::DeviceError);
  EXPECT_FALSE(std::filesystem::exists(file + ".corrupt"));
}

TEST_F(StorageTest, AFlushToAFullDiskStoresNothingAndGoesWithTheNext) {
  SqlitePreferences store(file);
  Preferences preferences(store);
  preferences.SetInt("coins", 1);
  preferences.Flush();

  rlimit usual;
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{64 << 10, usual.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  preferences.SetInt("coins", 2);
  preferences.SetString("large", std::string(1 << 20, 'x'));
  preferences.Flush();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_TRUE(log.Saw("disk"));
  EXPECT_EQ(Stored(), (PreferenceMap{{"coins", std::int64_t{1}}}));

  preferences.Flush();
  EXPECT_TRUE(Stored() == preferences.All());
}

TEST_F(StorageTest, AKillLeavesExactlyWhatSomeCompletedFlushWrote) {
  constexpr int kKeys = 12;
  const auto valueOf = [](int flush) { return std::string(1500, 'x') + std::to_string(flush); };
  for (int round = 0; round < 40; ++round) {
    Process writer([&] {
      device::DataDirectory data(folder / "");
      Preferences preferences(data.preferences());
      for (int flush = preferences.GetInt("flush") + 1;; ++flush) {
        preferences.SetInt("flush", flush);
        for (int key = 0; key < kKeys; ++key) preferences.SetString(std::to_string(key), valueOf(flush));
        preferences.Flush();
        dprintf(STDOUT_FILENO, " %d", flush);
      }
      return 0;
    });
    // Some kills come while the store is being opened or made, and the rest among the flushes.
    if (round % 4 != 0) {
      ASSERT_TRUE(Eventually([&] { return !writer.Output().empty(); })) << writer.Errors();
    }
    usleep(500 + round * 137);
    writer.Signal(SIGKILL);
    ASSERT_EQ(writer.Wait(), 128 + SIGKILL) << writer.Errors();

    SqlitePreferences store(file);
    const Preferences found(store);
    const int flush = found.GetInt("flush");
    if (const std::string done = writer.Output(); !done.empty()) {
      EXPECT_GE(flush, std::stoi(done.substr(done.rfind(' '))));
    }
    for (int key = 0; key < kKeys; ++key) {
      ASSERT_EQ(found.GetString(std::to_string(key)), flush ? valueOf(flush) : "");
    }
  }
}

TEST_F(StorageTest, FilesStayInsideTheirFolder) {
  device::DiskFolder files(folder / "data");
  EXPECT_TRUE(files.Write("pictures/b.png", "old"));
  EXPECT_TRUE(files.Write("pictures/b.png", "n\0w"s));
  EXPECT_TRUE(files.Append("log", "1") && files.Append("log", "2") && files.Rename("log", "pictures/a"));
  EXPECT_EQ(files.List("pictures"), (std::vector<std::string>{"a", "b.png"}));
  EXPECT_EQ(files.Read("pictures/a"), "12");
  EXPECT_EQ(files.Read("pictures/b.png"), "n\0w"s);
  EXPECT_FALSE(files.Read("pictures") || files.Write("pictures", "x") || files.Remove("log"));

  std::ofstream(folder / "secret") << "kept";
  for (const std::string& path : {"../secret"s, "pictures/../../secret"s, folder / "secret"}) {
    EXPECT_FALSE(files.Read(path) || files.Write(path, "x") || files.Append(path, "x") ||
                 files.Remove(path) || files.Rename("pictures/a", path))
        << path;
  }
  EXPECT_EQ(FileContents(folder / "secret"), "kept");
}

}  // namespace
