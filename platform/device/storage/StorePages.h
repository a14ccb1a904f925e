// The pages of a store as its last commit left them, read without SQLite: those of its file, with the frames
// of its log laid over them as SQLite lays them. So a damaged store can be read without opening it, which
// could change its files, and what is read of it is what SQLite would have shown.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace device {

class StorePages {
 public:
  // Reads `file` and its log, `file` + "-wal", and changes neither.
  explicit StorePages(const std::string& file);
  StorePages(const StorePages&) = delete;
  StorePages& operator=(const StorePages&) = delete;

  // Empty when the store holds no such page.
  std::string_view At(std::uint32_t number) const;
  // The store as one file in rollback mode, which SQLite can read from memory. Empty without a page 1.
  std::string Image() const;

  std::uint32_t size = 0;  // Of each page. The store reserves no bytes at the end of its pages.
  // Each page that the store holds, numbered from 1.
  std::map<std::uint32_t, std::string_view> byNumber;
  // How many pages the store says it has, by its last commit or by its header; 0 when it doesn't say.
  std::uint32_t count = 0;
  bool fileHasHeader = false;
  bool logHasHeader = false;  // A header whose checksum holds, so that its frames could be read.
  // A header whose checksum fails, before frames that still prove themselves: see FindLogReading.
  bool logHeaderDamaged = false;
  // Writes to the log after its last commit that holds, as far as the frames of the log's own salts tell:
  // one that a crash cut short, or commits that damage hides.
  int writesBeyond = 0;
  // For each page last laid from the log, which of the log's commits, counted from 1, wrote it; and the
  // last commit that wrote page 1, or 0 when none did.
  std::map<std::uint32_t, int> commitOf;
  int pageOneCommit = 0;
  std::uintmax_t fileBytes = 0, logBytes = 0;

 private:
  // How the log's frames are checked: in which byte order, from which checksum, with which salts.
  struct LogReading {
    bool bigEndian = false;
    std::array<std::uint32_t, 2> seed{}, salts{};
  };
  void FindLogReading();
  int CommitsUnder(const LogReading& reading, std::uint32_t pageSize) const;
  void LayLog();

  LogReading reading_;

  std::string file_, log_;
};

// Whether the bytes begin with the header of a store, by its first 100 bytes.
bool HasHeader(std::string_view file);

// Whether a log's header is one that SQLite reads: its magic number, version, page size and checksum. One
// that is not, before frames, hides them all from SQLite.
bool LogHeaderHolds(std::string_view log);
// Whether the log is long enough to hold a frame after its header.
bool LogHasFrames(std::string_view log);

}  // namespace device
