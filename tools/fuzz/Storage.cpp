// The target that damages the saved game's file itself. SQLite stops at the first page that it can't read,
// so what the store salvages from a damaged file, and what it reports of it, is checked against the file.
#include <unistd.h>
#include <cstdio>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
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

constexpr std::size_t kPage = 4096;
constexpr std::size_t kMostDamages = 64;
constexpr std::int64_t kLow = 12'345, kHigh = 3;

// A player's balance, written first so that it lies on the first page of rows, and rows enough after it to
// fill pages of their own.
PreferenceChanges Record() {
  PreferenceChanges record{{"currency_lowBits", std::int64_t{kLow}},
                           {"currency_highBits", std::int64_t{kHigh}}};
  for (int row = 0; row < 300; ++row)
    record[fmt::format("filler_{:03}", row)] = fmt::format("a value to fill row {:03}", row);
  return record;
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

const std::string& SoundFile() {
  static const std::string sound = [] {
    const Scratch scratch("sound-store");
    device::SqlitePreferences(scratch.path / "prefs.db").Commit(Record());
    return Contents(scratch.path / "prefs.db");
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
    const auto big = [&](std::size_t at, int width) {
      std::size_t value = 0;
      for (int i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(page[at + i]);
      return value;
    };
    path.push_back(big(big(12, 2), 4) - 1);  // The child of its first cell.
  }
  return path;
}

// Equal, counting a NaN (which a damaged row may hold, and which a NULL reads as) as equal to a NaN.
bool Same(const PreferenceMap& a, const PreferenceMap& b) {
  const auto same = [](const auto& x, const auto& y) {
    const auto* realX = std::get_if<double>(&x.second);
    const auto* realY = std::get_if<double>(&y.second);
    const bool bothNaN = realX && realY && std::isnan(*realX) && std::isnan(*realY);
    return x.first == y.first && (bothNaN || x.second == y.second);
  };
  return std::ranges::equal(a, b, same);
}

}  // namespace

// Each three bytes are a damage: an offset into the file, high byte first, and a byte to change it by.
void DamagedStore(std::string_view input) {
  Rig rig;
  const Engine engine(rig.AsHost());
  const std::string& sound = SoundFile();
  std::string damaged = sound;
  std::set<std::size_t> pages;
  for (std::size_t at = 0; at + 3 <= input.size() && at < 3 * kMostDamages; at += 3) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(input[at + index]); };
    const std::size_t offset = (std::size_t{byte(0)} << 8 | byte(1)) % damaged.size();
    damaged[offset] = static_cast<char>(damaged[offset] ^ (byte(2) ? byte(2) : 0xff));
    pages.insert(offset / kPage);
  }

  const Scratch scratch("damaged-store");
  const fs::path file = scratch.path / "prefs.db";
  std::ofstream(file, std::ios::binary) << damaged;
  PreferenceMap loaded;
  {
    device::SqlitePreferences store(file);
    loaded = store.Load();
    store.Commit({{"after", std::int64_t{1}}});
  }

  const auto report = loaded.find(kSalvageReportKey);
  if (fs::exists(file.string() + ".corrupt")) {
    Require(Contents(file.string() + ".corrupt") == damaged, "the damaged file is kept as it was");
    // Each row that it names is kept, with its value or, where that was lost, as a NULL.
    long long kept = -1, lost = -1;
    const auto* text = report == loaded.end() ? nullptr : std::get_if<std::string>(&report->second);
    Require(text && std::sscanf(text->c_str(), "%lld %lld", &kept, &lost) == 2 &&
                kept + lost == static_cast<long long>(loaded.size()) - 1,
            "the salvage reports the rows that it kept and lost");
  } else {
    Require(report == loaded.end(), "a store that was read whole reports no salvage");
  }
  // The balance's own page is sound, and so is page 1 or the way down to the leaf from the root: with
  // both damaged, that leaf might be one of deleted rows.
  static const std::vector<std::size_t> path = PathToTheBalance(sound);
  Require(sound.substr(path.back() * kPage, kPage).find("currency") != std::string::npos,
          "the balance lies on the leftmost leaf");
  const bool treeSound = std::ranges::none_of(path, [&](std::size_t page) { return pages.contains(page); });
  if (!pages.contains(path.back()) && (!pages.contains(0) || treeSound)) {
    Require(loaded.contains("currency_lowBits") && loaded.contains("currency_highBits") &&
                loaded.at("currency_lowBits") == PreferenceValue(kLow) &&
                loaded.at("currency_highBits") == PreferenceValue(kHigh),
            "damage to pages other than the balance's leaves the balance as it was");
  }
  if (report != loaded.end()) {
    // Every damaged file here held a record, which the game must not take for a new player's.
    Require(std::get<std::string>(report->second).ends_with(" 1"), "a salvaged record is a player's");
  }

  // What took the damaged file's place is a sound store.
  loaded["after"] = std::int64_t{1};
  Require(Same(device::SqlitePreferences(file).Load(), loaded), "the new store keeps what it was given");
  Require(!fs::exists(file.string() + ".corrupt.1"), "the new store is sound");
}

}  // namespace tools::fuzz
