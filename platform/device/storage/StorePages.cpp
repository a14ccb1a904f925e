#include "platform/device/storage/StorePages.h"

#include <array>
#include <fstream>
#include <sstream>

#include "platform/device/storage/PageFormat.h"

namespace device {
namespace {

using page::Big;

constexpr std::size_t kLogHeader = 32, kFrameHeader = 24;
constexpr std::uint32_t kLogMagic = 0x377f0682, kLogVersion = 3007000;

std::string Contents(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

// The page size under which most pages read as pages of a tree, of the usual sizes. That of the header
// is taken unless another reads better: damage to the header may name another power of two.
std::uint32_t PageSizeOf(std::string_view file) {
  const auto score = [&](std::uint32_t size) {
    std::size_t count = 0;
    for (std::size_t at = size; at + size <= file.size(); at += size)
      count += page::IsTreePage(file.substr(at, size));
    return count;
  };
  std::uint32_t best = 4096;
  if (HasHeader(file) && page::IsPageSize(page::StatedPageSize(file))) best = page::StatedPageSize(file);
  std::size_t bestScore = score(best);
  for (std::uint32_t size = 512; size <= 65536; size *= 2) {
    if (const std::size_t count = score(size); count > bestScore) best = size, bestScore = count;
  }
  return best;
}

// The log's running checksum, carried on over `bytes`: pairs of 32-bit words, each read in the byte order
// that the log's magic number names, so that a log is checked as the machine that wrote it summed it.
void AddToChecksum(std::string_view bytes, bool bigEndian, std::array<std::uint32_t, 2>& sum) {
  const auto word = [&](std::size_t at) {
    std::uint32_t value = Big(bytes, at, 4);
    return bigEndian ? value : __builtin_bswap32(value);
  };
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    sum[0] += word(at) + sum[1];
    sum[1] += word(at + 4) + sum[0];
  }
}

}  // namespace

bool HasHeader(std::string_view file) {
  constexpr std::string_view kMagic("SQLite format 3\0", 16);
  return file.size() >= 100 && file.starts_with(kMagic);
}

bool LogHeaderHolds(std::string_view log) {
  if (log.size() < kLogHeader || (Big(log, 0, 4) & ~1u) != kLogMagic || Big(log, 4, 4) != kLogVersion ||
      !page::IsPageSize(Big(log, 8, 4))) {
    return false;
  }
  std::array<std::uint32_t, 2> sum{};
  AddToChecksum(log.substr(0, 24), Big(log, 0, 4) & 1, sum);
  return sum[0] == Big(log, 24, 4) && sum[1] == Big(log, 28, 4);
}

bool LogHasFrames(std::string_view log) { return log.size() >= kLogHeader + kFrameHeader + 512; }

StorePages::StorePages(const std::string& file) : file_(Contents(file)), log_(Contents(file + "-wal")) {
  fileBytes = file_.size();
  logBytes = log_.size();
  fileHasHeader = HasHeader(file_);
  const std::string_view log = log_;
  // A log header whose checksum holds states the page size with more authority than a file header, which
  // has no checksum; a store read from its log alone has no other.
  logHasHeader = LogHeaderHolds(log);
  if (logHasHeader) {
    size = Big(log, 8, 4);
    reading_ = {static_cast<bool>(Big(log, 0, 4) & 1),
                {Big(log, 24, 4), Big(log, 28, 4)},
                {Big(log, 16, 4), Big(log, 20, 4)}};
  } else if (LogHasFrames(log)) {
    FindLogReading();
  }
  if (!size) size = PageSizeOf(file_);

  const std::string_view bytes = file_;
  for (std::size_t at = 0; at + size <= bytes.size(); at += size)
    byNumber[static_cast<std::uint32_t>(at / size + 1)] = bytes.substr(at, size);
  // The header's count of pages holds only while the header says it was written by the version that last
  // changed the file, as SQLite reads it.
  if (fileHasHeader && Big(bytes, 24, 4) == Big(bytes, 92, 4)) count = Big(bytes, 28, 4);
  if (logHasHeader || logHeaderDamaged) LayLog();
}

// A log whose header is damaged while frames follow it: SQLite reads none of them, and would show the store
// as it was before them, or as nothing at all beside an empty file. The frames themselves still prove their
// worth: each carries the log's salts and a checksum carried on from the header's through every frame
// before it. So the reading is looked for that validates the most commits, from the salts of the first
// frame, in either byte order, at each page size, starting from the checksum that the header keeps or from
// one summed afresh over its first 24 bytes, whichever of its parts the damage spared.
void StorePages::FindLogReading() {
  const std::string_view log = log_;
  int best = 0;
  for (std::uint32_t pageSize = 512; pageSize <= 65536; pageSize *= 2) {
    if (log.size() < kLogHeader + kFrameHeader + pageSize) break;
    const std::array<std::uint32_t, 2> salts{Big(log, kLogHeader + 8, 4), Big(log, kLogHeader + 12, 4)};
    for (const bool bigEndian : {false, true}) {
      std::array<std::uint32_t, 2> summed{};
      AddToChecksum(log.substr(0, 24), bigEndian, summed);
      for (const auto& seed : {std::array<std::uint32_t, 2>{Big(log, 24, 4), Big(log, 28, 4)}, summed}) {
        const LogReading candidate{bigEndian, seed, salts};
        const int commits = CommitsUnder(candidate, pageSize);
        if (commits > best) best = commits, reading_ = candidate, size = pageSize;
      }
    }
  }
  logHeaderDamaged = best > 0;
}

int StorePages::CommitsUnder(const LogReading& reading, std::uint32_t pageSize) const {
  const std::string_view log = log_;
  const std::size_t frame = kFrameHeader + pageSize;
  std::array<std::uint32_t, 2> sum = reading.seed;
  int commits = 0;
  for (std::size_t at = kLogHeader; at + frame <= log.size(); at += frame) {
    const std::string_view header = log.substr(at, kFrameHeader);
    if (Big(header, 8, 4) != reading.salts[0] || Big(header, 12, 4) != reading.salts[1]) break;
    AddToChecksum(header.substr(0, 8), reading.bigEndian, sum);
    AddToChecksum(log.substr(at + kFrameHeader, pageSize), reading.bigEndian, sum);
    if (Big(header, 0, 4) == 0 || sum[0] != Big(header, 16, 4) || sum[1] != Big(header, 20, 4)) break;
    commits += Big(header, 4, 4) != 0;
  }
  return commits;
}

// The frames of the log, in order, while each one's checksum, carried on from the header's through every
// frame before it, holds and it carries the header's salts; and of those, only up to the last that ends a
// commit. Past the first frame that fails, SQLite reads nothing: it is a write that a crash cut short, or
// damage, and neither can be told from the other.
void StorePages::LayLog() {
  const std::string_view log = log_;
  const bool bigEndian = reading_.bigEndian;
  const std::size_t frame = kFrameHeader + size;
  std::array<std::uint32_t, 2> sum = reading_.seed;
  const auto [salt0, salt1] = reading_.salts;
  std::map<std::uint32_t, std::string_view> pending;
  std::size_t committed = kLogHeader;  // Where the frames after the last commit begin.
  int commits = 0;
  for (std::size_t at = kLogHeader; at + frame <= log.size(); at += frame) {
    const std::string_view header = log.substr(at, kFrameHeader),
                           content = log.substr(at + kFrameHeader, size);
    if (Big(header, 8, 4) != salt0 || Big(header, 12, 4) != salt1) break;
    AddToChecksum(header.substr(0, 8), bigEndian, sum);
    AddToChecksum(content, bigEndian, sum);
    if (Big(header, 0, 4) == 0 || sum[0] != Big(header, 16, 4) || sum[1] != Big(header, 20, 4)) break;
    pending[Big(header, 0, 4)] = content;
    if (const std::uint32_t pages = Big(header, 4, 4)) {
      ++commits;
      for (const auto& [number, page] : pending) {
        byNumber[number] = page;
        commitOf[number] = commits;
        if (number == 1) pageOneCommit = commits;
      }
      pending.clear();
      count = pages;
      committed = at + frame;
      while (!byNumber.empty() && byNumber.rbegin()->first > count) {
        commitOf.erase(byNumber.rbegin()->first);
        byNumber.erase(std::prev(byNumber.end()));
      }
    }
  }
  // Then the frames of the log's own salts that were not taken, counted in writes: each commit that ends
  // one, and a last that no commit ends. A frame cut short counts while its header is whole.
  bool open = false;
  for (std::size_t at = committed; at + kFrameHeader <= log.size(); at += frame) {
    if (Big(log, at + 8, 4) != salt0 || Big(log, at + 12, 4) != salt1) break;
    open = true;
    if (Big(log, at + 4, 4) != 0) ++writesBeyond, open = false;
  }
  writesBeyond += open;
}

std::string_view StorePages::At(std::uint32_t number) const {
  const auto found = byNumber.find(number);
  return found == byNumber.end() ? std::string_view() : found->second;
}

std::string StorePages::Image() const {
  if (!byNumber.contains(1)) return "";
  std::string image(std::size_t{byNumber.rbegin()->first} * size, '\0');
  for (const auto& [number, page] : byNumber) image.replace(std::size_t{number - 1} * size, size, page);
  // Its header names the log's mode, in which SQLite would look for a log beside it.
  if (HasHeader(image) && image[18] == 2 && image[19] == 2) image[18] = image[19] = 1;
  return image;
}

}  // namespace device
