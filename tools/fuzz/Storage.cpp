// The target that damages the saved game's files themselves: the store's file, and its log, which holds
// the latest commits until they are folded into the file. SQLite stops at the first page that it can't
// read, so what the store salvages from a damaged store, and what it reports of it, is checked against the
// sound record: nothing that the record did not hold, and every value as the record held it, unless the
// report says that something was lost.
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/device/storage/SqlitePreferences.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SalvageReport.h"
#include "tools/fuzz/Rig.h"
#include "tools/fuzz/Targets.h"

namespace tools::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr std::size_t kPage = 4096, kLogHeader = 32, kFrame = 24 + kPage;
constexpr std::size_t kMostDamages = 64;
constexpr std::int64_t kLow = 12'345, kHigh = 3;

// A player's balance, written first so that it lies on the first page of rows, and rows enough after it to
// fill pages of their own.
PreferenceMap Record() {
  PreferenceMap record{{"currency_lowBits", std::int64_t{kLow}}, {"currency_highBits", std::int64_t{kHigh}}};
  for (int row = 0; row < 300; ++row)
    record[fmt::format("filler_{:03}", row)] = fmt::format("a value to fill row {:03}", row);
  return record;
}

// The commits that a run leaves in the log, none of which touches the balance's page: rows changed, added
// and deleted, and a last one small enough to lie in one frame.
std::vector<PreferenceChanges> LaterCommits() {
  PreferenceChanges changed, added;
  for (int row = 250; row < 260; ++row)
    changed[fmt::format("filler_{:03}", row)] = fmt::format("changed {:03}", row);
  for (int row = 0; row < 20; ++row)
    added[fmt::format("later_{:03}", row)] = fmt::format("added later {:03}", row);
  return {changed,
          added,
          {{"filler_297", std::nullopt}, {"filler_299", std::string("changed again")}},
          {{"later_005", std::int64_t{5}}}};
}

std::string Contents(const fs::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

// A folder of this process's own, emptied before and after.
struct Scratch {
  explicit Scratch(std::string_view name)
      : path(fs::temp_directory_path() / fmt::format("tarsivo-{}-{}", name, getpid())) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

std::size_t Big(std::string_view bytes, std::size_t at, int width) {
  std::size_t value = 0;
  for (int i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

struct Sound {
  std::string file, log;
  // The record after the commit that the file holds, and after each commit of the log.
  std::vector<PreferenceMap> states;
  // Where in the log the frames of each of its commits end.
  std::vector<std::size_t> commitEnds;
};

const Sound& SoundStore() {
  static const Sound sound = [] {
    Sound made;
    const Scratch scratch("sound-store");
    const std::string file = scratch.path / "prefs.db";
    made.states.push_back(Record());
    device::SqlitePreferences(file).Commit({made.states[0].begin(), made.states[0].end()});
    // The game's store folds its log into the file when it closes; a run that ends first leaves it.
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_stmt *put = nullptr, *erase = nullptr;
    sqlite3_prepare_v2(database, "INSERT INTO prefs VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                       -1, &put, nullptr);
    sqlite3_prepare_v2(database, "DELETE FROM prefs WHERE key = ?1", -1, &erase, nullptr);
    for (const PreferenceChanges& commit : LaterCommits()) {
      PreferenceMap state = made.states.back();
      sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr);
      for (const auto& [key, value] : commit) {
        sqlite3_stmt* statement = value ? put : erase;
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (const auto* text = value ? std::get_if<std::string>(&*value) : nullptr) {
          sqlite3_bind_text(statement, 2, text->c_str(), -1, SQLITE_TRANSIENT);
        } else if (value) {
          sqlite3_bind_int64(statement, 2, std::get<std::int64_t>(*value));
        }
        sqlite3_step(statement);
        sqlite3_reset(statement);
        if (value) {
          state[key] = *value;
        } else {
          state.erase(key);
        }
      }
      sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
      made.states.push_back(state);
    }
    sqlite3_finalize(put);
    sqlite3_finalize(erase);
    sqlite3_close(database);
    made.file = Contents(file);
    made.log = Contents(file + "-wal");
    for (std::size_t at = kLogHeader; at + kFrame <= made.log.size(); at += kFrame) {
      if (Big(made.log, at + 4, 4) != 0) made.commitEnds.push_back(at + kFrame);
    }
    return made;
  }();
  return sound;
}

// The pages, counted from 0, from the table's root (page 2 of the file) down to the leaf that holds the
// balance: the balance was written first, so it has the lowest rowids and lies on the leftmost leaf.
std::vector<std::size_t> PathToTheBalance(const std::string& file) {
  std::vector<std::size_t> path{1};
  constexpr char kTableInterior = 0x05;
  while (file[path.back() * kPage] == kTableInterior) {
    const std::string_view page = std::string_view(file).substr(path.back() * kPage, kPage);
    path.push_back(Big(page, Big(page, 12, 2), 4) - 1);  // The child of its first cell.
  }
  return path;
}

// Requires it of the row with the key, which a failure names.
void RequireOf(bool holds, std::string_view what, std::string_view key) {
  if (!holds) Require(false, fmt::format("{} ({:?})", what, key));
}

bool IsNaN(const PreferenceValue& value) {
  const auto* real = std::get_if<double>(&value);
  return real && std::isnan(*real);
}

// Equal, counting a NaN (which a damaged row may hold, and which a NULL reads as) as equal to a NaN.
bool Same(const PreferenceMap& a, const PreferenceMap& b) {
  return std::ranges::equal(a, b, [](const auto& x, const auto& y) {
    return x.first == y.first && (x.second == y.second || (IsNaN(x.second) && IsNaN(y.second)));
  });
}

// The type of the page that holds the byte at `at` of the file and the log taken as one; 0 for a byte of
// the log's headers.
unsigned char PageTypeAt(const Sound& sound, std::size_t at) {
  if (at < sound.file.size()) return static_cast<unsigned char>(sound.file[at / kPage * kPage]);
  const std::size_t inLog = at - sound.file.size();
  if (inLog < kLogHeader || (inLog - kLogHeader) % kFrame < 24) return 0;
  return static_cast<unsigned char>(sound.log[inLog - (inLog - kLogHeader) % kFrame + 24]);
}

// What damage to bytes that SQLite reads as they are, a key's or a value's own, makes undetectable, and
// so what the checks allow. The record's keys are found where they lie in the file and the log, in cells
// of the table, where the value follows the key. A key of the index names a row and holds none: damage to
// it makes nothing that may be kept.
struct Undetectable {
  std::set<std::string> keys;  // Whose own bytes in a cell of the table were damaged.
  std::string around;          // The damaged bytes near any such copy of a key, one stretch a line.
  // The damaged bytes near each key's copies in the index. Where a row's cell and its entry are both
  // damaged, the entry's key may be the only name left for the lost row, which is then kept as damage
  // under it.
  std::map<std::string, std::string> inTheIndex;
};

Undetectable Find(const Sound& sound, const std::string& damaged, const std::set<std::size_t>& offsets) {
  constexpr unsigned char kTableLeaf = 0x0d;
  const std::string all = sound.file + sound.log;
  std::set<std::string> keys;
  for (const PreferenceMap& state : sound.states) {
    for (const auto& [key, value] : state) keys.insert(key);
  }
  Undetectable found;
  for (const std::string& key : keys) {
    for (std::size_t at = all.find(key); at != std::string::npos; at = all.find(key, at + 1)) {
      // From the cell's header, through the record's header and the key, to the end of any value.
      const std::size_t from = at < 12 ? 0 : at - 12, to = std::min(all.size(), at + key.size() + 32);
      const auto hit = offsets.lower_bound(from);
      if (hit == offsets.end() || *hit >= to) continue;
      const std::size_t start = from < 64 ? 0 : from - 64;
      const std::string stretch = damaged.substr(start, std::min(damaged.size(), to + 64) - start) + '\n';
      if (PageTypeAt(sound, at) != kTableLeaf) {
        found.inTheIndex[key] += stretch;
        continue;
      }
      found.keys.insert(key);
      found.around += stretch;
    }
  }
  return found;
}

}  // namespace

// The first byte says how the log ends: whole, with its last frame cut short as a crash leaves it, or
// without its last commit. Then each four bytes are a damage: an offset, high byte first, into the log if
// its highest bit is set and else into the file, and a byte to change it by.
void DamagedStore(std::string_view input) {
  Rig rig;
  const Engine engine(rig.AsHost());
  const Sound& sound = SoundStore();
  Require(sound.commitEnds.size() == LaterCommits().size() && sound.commitEnds.back() == sound.log.size(),
          "each later commit is in the log");
  const int ending = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 4;
  std::string log = sound.log;
  if (ending == 1) log.resize(log.size() - kPage / 2);
  if (ending == 2) log.resize(sound.commitEnds[sound.commitEnds.size() - 2]);
  const std::string before = sound.file + log;
  std::string damaged = before;
  for (std::size_t at = 1; at + 4 <= input.size() && at < 1 + 4 * kMostDamages; at += 4) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(input[at + index]); };
    const std::size_t number = std::size_t{byte(0) & 0x7fu} << 16 | std::size_t{byte(1)} << 8 | byte(2);
    const bool inTheLog = byte(0) & 0x80 && !log.empty();
    const std::size_t offset =
        inTheLog ? sound.file.size() + number % log.size() : number % sound.file.size();
    damaged[offset] = static_cast<char>(damaged[offset] ^ (byte(3) ? byte(3) : 0xff));
  }
  // Where the bytes differ, since two damages to one byte may undo each other.
  std::set<std::size_t> offsets, pages;
  for (std::size_t at = 0; at < damaged.size(); ++at) {
    if (damaged[at] == before[at]) continue;
    offsets.insert(at);
    if (at < sound.file.size()) pages.insert(at / kPage);
  }

  // The record as SQLite reads the log: up to the last commit that lies whole before its first damage. Damage
  // to the log's header alone hides nothing, as long as one of its two parts, the fields or their checksum,
  // is spared: the frames still prove themselves from that part.
  auto inLog = offsets.lower_bound(sound.file.size());
  const auto ofHeader = [&](std::size_t from, std::size_t to) {
    const auto hit = offsets.lower_bound(sound.file.size() + from);
    return hit != offsets.end() && *hit < sound.file.size() + to;
  };
  if (!(ofHeader(0, 24) && ofHeader(24, kLogHeader)))
    inLog = offsets.lower_bound(sound.file.size() + kLogHeader);
  const std::size_t readable = inLog == offsets.end() ? log.size() : *inLog - sound.file.size();
  const auto intact =
      readable < kLogHeader ? 0 : std::ranges::count_if(sound.commitEnds, [&](std::size_t end) {
        return end <= std::min(readable, log.size());
      });
  const PreferenceMap& expected = sound.states[intact];
  const Undetectable undetectable = Find(sound, damaged, offsets);

  const Scratch scratch("damaged-store");
  const fs::path file = scratch.path / "prefs.db";
  std::ofstream(file, std::ios::binary) << damaged.substr(0, sound.file.size());
  std::ofstream(file.string() + "-wal", std::ios::binary) << damaged.substr(sound.file.size());
  PreferenceMap loaded;
  {
    device::SqlitePreferences store(file);
    loaded = store.Load();
    store.Commit({{"after", std::int64_t{1}}});
  }

  const auto report = loaded.find(kSalvageReportKey);
  const bool salvaged = fs::exists(file.string() + ".corrupt");
  long long kept = -1, lost = 0, players = -1;
  if (salvaged) {
    Require(Contents(file.string() + ".corrupt") == damaged.substr(0, sound.file.size()) &&
                Contents(file.string() + ".corrupt-wal") == damaged.substr(sound.file.size()),
            "the damaged store is kept as it was");
    Require(!fs::exists(file.string() + ".corrupt-shm"),
            "reading the damaged store leaves nothing beside it");
    // Each row that it names is kept, with its value or, where that was lost, as a NULL; and rows may be lost
    // that nothing names.
    const auto* text = report == loaded.end() ? nullptr : std::get_if<std::string>(&report->second);
    const long long rows = static_cast<long long>(loaded.size()) - 1;
    Require(text && std::sscanf(text->c_str(), "%lld %lld %lld", &kept, &lost, &players) == 3 &&
                kept <= rows && rows <= kept + lost,
            "the salvage reports the rows that it kept and lost");
    // Each entry counted lost is a row of the record that was not kept as it was, one kept as damage, or
    // one whose own bytes were damaged, so that what it was can't be told; nothing else costs the player.
    long long notKept = 0;
    for (const auto& [key, value] : expected) {
      const auto found = loaded.find(key);
      notKept += found == loaded.end() || !(found->second == value);
    }
    for (const auto& [key, value] : loaded)
      notKept += key != kSalvageReportKey && !expected.contains(key) && IsNaN(value);
    Require(lost <= notKept + static_cast<long long>(undetectable.keys.size()),
            fmt::format("the salvage counts no more lost than were ({} lost, {} not kept, {} damaged)", lost,
                        notKept, undetectable.keys.size()));
    // Every damaged store here held a record, which the game must not take for a new player's.
    Require(players == 1, "a salvaged record is a player's");
  } else {
    Require(report == loaded.end(), "a store that was read whole reports no salvage");
  }

  // Nothing is kept that the record did not hold, and every value kept is the one it held. A row is kept
  // as a NULL, or not at all, only where the report counts something lost.
  const auto inRecord = [&](const std::string& key) {
    return std::ranges::any_of(sound.states, [&](const PreferenceMap& state) { return state.contains(key); });
  };
  for (const auto& [key, value] : loaded) {
    if (key == kSalvageReportKey || undetectable.keys.contains(key)) continue;
    const auto held = expected.find(key);
    if (held != expected.end() && !IsNaN(value)) {
      RequireOf(value == held->second, "a value kept is the one that the record held", key);
    } else if (inRecord(key)) {
      RequireOf(IsNaN(value), "no value is kept of another commit than the one that SQLite shows", key);
      RequireOf(lost > 0, "a row kept as damage is counted lost", key);
    } else {
      if (IsNaN(value))
        RequireOf(lost > 0, "a key made of damage is kept only as damage that is counted", key);
      const bool namesALostRow =
          IsNaN(value) && std::ranges::any_of(undetectable.keys, [&](const auto& row) {
            const auto stretch = undetectable.inTheIndex.find(row);
            return stretch != undetectable.inTheIndex.end() && stretch->second.find(key) != std::string::npos;
          });
      RequireOf(namesALostRow || undetectable.around.find(key) != std::string::npos,
                "no key is kept that the record did not hold", key);
    }
  }
  for (const auto& [key, value] : expected) {
    if (undetectable.keys.contains(key)) continue;
    const auto found = loaded.find(key);
    if (found == loaded.end() || !(found->second == value))
      RequireOf(lost > 0, "a report that counts nothing lost keeps every row of the record as it was", key);
  }

  // The balance's own page is sound, and so is page 1 or the way down to the leaf from the root: with
  // both damaged, that leaf might be one of deleted rows.
  static const std::vector<std::size_t> path = PathToTheBalance(sound.file);
  Require(sound.file.substr(path.back() * kPage, kPage).find("currency") != std::string::npos,
          "the balance lies on the leftmost leaf");
  const bool treeSound = std::ranges::none_of(path, [&](std::size_t page) { return pages.contains(page); });
  if (!pages.contains(path.back()) && (!pages.contains(0) || treeSound)) {
    Require(loaded.contains("currency_lowBits") && loaded.contains("currency_highBits") &&
                loaded.at("currency_lowBits") == PreferenceValue(kLow) &&
                loaded.at("currency_highBits") == PreferenceValue(kHigh),
            "damage to pages other than the balance's leaves the balance as it was");
  }

  // What took the damaged store's place is a sound store.
  loaded["after"] = std::int64_t{1};
  Require(Same(device::SqlitePreferences(file).Load(), loaded), "the new store keeps what it was given");
  Require(!fs::exists(file.string() + ".corrupt.1"), "the new store is sound");
}

}  // namespace tools::fuzz
