#include "platform/device/storage/Mending.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/device/Owned.h"
#include "platform/device/storage/Salvage.h"
#include "platform/device/storage/SqliteRows.h"
#include "platform/device/storage/StorePages.h"
#include "platform/engine/Log.h"
#include "platform/engine/SalvageReport.h"

namespace device {
namespace {

namespace fs = std::filesystem;

// A database header is 100 bytes; a log's is 32, and its smallest frame 24 bytes and a page of 512.
constexpr std::uintmax_t kStoreHeader = 100, kLogWithAFrame = 32 + 24 + 512;

std::uintmax_t SizeOf(const std::string& path) {
  std::error_code absent;
  const std::uintmax_t size = fs::file_size(path, absent);
  return absent ? 0 : size;
}

std::string Contents(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

std::string FolderOf(const std::string& file) {
  const fs::path folder = fs::path(file).parent_path();
  return folder.empty() ? "." : folder.string();
}

// Makes what was written to the file, or the names made in and removed from the folder, last a power cut.
void Sync(const std::string& path, int flags) {
  const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
  const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
  const int error = errno;
  if (descriptor >= 0) close(descriptor);
  if (!synced) throw std::system_error(error, std::generic_category(), "syncing " + path);
}
void SyncFile(const std::string& path) { Sync(path, O_RDONLY); }
void SyncFolder(const std::string& path) { Sync(path, O_RDONLY | O_DIRECTORY); }

// The files of a store: the database and, if it has one, its log.
constexpr const char* kParts[] = {"", "-wal"};

// An empty log, which opening the store makes, holds nothing to keep.
bool HasPart(const std::string& file, std::string_view part) {
  return part.empty() ? fs::exists(file) : SizeOf(file + std::string(part)) > 0;
}

bool SameFiles(const std::string& a, const std::string& b) {
  for (const char* part : kParts) {
    if (HasPart(a, part) != HasPart(b, part)) return false;
    if (HasPart(a, part) && Contents(a + part) != Contents(b + part)) return false;
  }
  return true;
}

// A copy of the store as it is, with its log, which may hold the latest commits, on disk before anything
// else is done. Each part is copied under a name of its own and then renamed, the database last, so that a
// copy by the aside's name is whole. A mending that was cut after it set these same files aside finds that
// copy and uses it again, rather than set them aside twice.
std::string SetAside(const std::string& file, const FileSteps& steps) {
  std::string aside = file + ".corrupt", latest;
  for (int number = 1; fs::exists(aside); ++number) {
    latest = aside;
    aside = fmt::format("{}.corrupt.{}", file, number);
  }
  if (!latest.empty() && SameFiles(latest, file)) return latest;

  const std::string copying = file + ".setting-aside";
  for (const char* part : kParts) fs::remove(copying + part);
  for (const char* part : kParts) {
    if (!HasPart(file, part)) continue;
    steps("set aside");
    fs::copy_file(file + part, copying + part, fs::copy_options::overwrite_existing);
    steps("sync");
    SyncFile(copying + part);
  }
  for (const char* part : {"-wal", ""}) {
    if (!fs::exists(copying + part)) continue;
    steps("rename");
    fs::rename(copying + part, aside + part);
  }
  steps("sync");
  SyncFolder(FolderOf(file));
  return aside;
}

// A new store in one file, without a log, holding the rows and the report, on disk when this returns.
void WriteStore(const std::string& file, const engine::PreferenceMap& rows,
                const engine::SalvageReport& report) {
  for (const char* part : {"", "-journal"}) fs::remove(file + part);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  const Owned<sqlite3, sqlite3_close> database(opened);
  const auto check = [&](int code) {
    if (code != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(database.get()));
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

bool IsEmptyBesideItsLog(const std::string& file) {
  return SizeOf(file) < kStoreHeader && SizeOf(file + "-wal") >= kLogWithAFrame;
}

bool HasDamagedLogHeader(const std::string& file) {
  if (SizeOf(file + "-wal") < kLogWithAFrame) return false;
  std::string header(32, '\0');
  std::ifstream(file + "-wal", std::ios::binary)
      .read(header.data(), static_cast<std::streamsize>(header.size()));
  return !LogHeaderHolds(header);
}

void FinishMending(const std::string& file, const FileSteps& steps) {
  const std::string mended = file + ".mended";
  if (!fs::exists(mended)) return;
  // The damaged store's log goes first: laid over the mended store, it would damage it. Until the rename,
  // the mended store stays the live one by its name alone.
  for (const char* part : {"-wal", "-shm"}) {
    if (!fs::exists(file + part)) continue;
    steps("delete");
    fs::remove(file + part);
  }
  steps("sync");
  SyncFolder(FolderOf(file));
  steps("rename");
  fs::rename(mended, file);
  steps("sync");
  SyncFolder(FolderOf(file));
}

void MendDamagedStore(const std::string& file, const std::string& why, const FileSteps& steps) {
  const std::string aside = SetAside(file, steps);
  Salvaged salvaged = Salvage(aside);
  // A report of an earlier salvage that the player has not yet seen is no entry of the record, and what it
  // told of is added to this one, so that the losses of both are told.
  // The NULLs that it left in place of the entries it lost are those entries, not kept ones.
  engine::SalvageReport earlier{0, 0, false};
  std::int64_t kept = static_cast<std::int64_t>(salvaged.rows.size());
  if (const auto found = salvaged.rows.find(engine::kSalvageReportKey); found != salvaged.rows.end()) {
    const auto* text = std::get_if<std::string>(&found->second);
    earlier = text ? engine::ParseSalvageReport(*text) : engine::SalvageReport{};
    salvaged.rows.erase(found);
    kept = std::ranges::count_if(salvaged.rows, [](const auto& row) {
      const auto* real = std::get_if<double>(&row.second);
      return !real || !std::isnan(*real);
    });
  }
  const engine::SalvageReport report{kept, salvaged.lost + earlier.lost, salvaged.players || earlier.players};
  // A row that the damaged store still named but whose value is gone is kept as a NULL, which reads as a
  // value that no reader takes for sound: so the game sees that it was there and is damaged, and each of
  // its readers does what it does with damage (a mark still counts as done, a list of what was done is
  // mended, a due time waits its whole interval), rather than take it for one that was never written.
  for (const std::string& key : salvaged.missing) {
    salvaged.rows.try_emplace(key, std::numeric_limits<double>::quiet_NaN());
  }
  engine::LogError(
      "{} is damaged ({}). It is kept as {}, and the {} entries that could still be read are kept in a new "
      "one; {} could not be.",
      file, why, aside, report.kept, report.lost);

  const std::string mending = file + ".mending";
  steps("write");
  WriteStore(mending, salvaged.rows, report);
  steps("sync");
  SyncFile(mending);
  steps("rename");
  fs::rename(mending, file + ".mended");
  steps("sync");
  SyncFolder(FolderOf(file));
  FinishMending(file, steps);
}

}  // namespace device
