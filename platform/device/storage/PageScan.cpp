#include "platform/device/storage/PageScan.h"

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace device {
namespace {

constexpr unsigned char kTableInterior = 0x05, kTableLeaf = 0x0d;

std::string Contents(const std::string& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

std::uint32_t Big(std::string_view bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool IsPageSize(std::uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// A varint of the file format: up to nine bytes, high bits first. None when it runs past the end.
std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at) {
  std::uint64_t value = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= bytes.size()) return std::nullopt;
    const auto byte = static_cast<unsigned char>(bytes[at++]);
    if (i == 8) return value << 8 | byte;
    value = value << 7 | (byte & 0x7f);
    if (!(byte & 0x80)) return value;
  }
  return std::nullopt;
}

// The file's pages, numbered from 1, as the last commit left them.
struct Pages {
  std::uint32_t size = 0;    // Of each page.
  std::uint32_t usable = 0;  // Of each page, less what the header reserves at the end of each.
  std::map<std::uint32_t, std::string_view> byNumber;
  std::string file, log;

  std::string_view At(std::uint32_t number) const {
    const auto found = byNumber.find(number);
    return found == byNumber.end() ? std::string_view() : found->second;
  }
};

bool HasHeader(std::string_view file) {
  constexpr std::string_view kMagic("SQLite format 3\0", 16);
  return file.size() >= 100 && file.starts_with(kMagic);
}

constexpr unsigned char kIndexInterior = 0x02, kIndexLeaf = 0x0a;

// Whether the cells that a page's header names all lie within it, for a header of the given size.
bool HasSoundCells(std::string_view page, std::uint32_t size, std::uint32_t header) {
  const std::uint32_t cells = Big(page, 3, 2);
  if (cells == 0 || header + 2 * cells > size) return false;
  for (std::uint32_t cell = 0; cell < cells; ++cell) {
    const std::uint32_t at = Big(page, header + 2 * cell, 2);
    if (at < header + 2 * cells || at >= size) return false;
  }
  return true;
}

// Whether the bytes read as a page of a tree of the given size: a known type, and cells that lie within it.
bool IsTreePage(std::string_view page, std::uint32_t size) {
  const auto type = static_cast<unsigned char>(page[0]);
  if (type != kTableLeaf && type != kTableInterior && type != kIndexLeaf && type != kIndexInterior)
    return false;
  return HasSoundCells(page, size, type == kTableLeaf || type == kIndexLeaf ? 8 : 12);
}

// Whether the page may be a leaf of the table: it says so, or its type is damaged and its cells are sound.
// Whatever its cells hold must still read as rows of the table.
bool MayBeLeaf(std::string_view page, std::uint32_t size) {
  const auto type = static_cast<unsigned char>(page[0]);
  if (type == kTableLeaf) return true;
  if (type == kTableInterior || type == kIndexLeaf || type == kIndexInterior) return false;
  return HasSoundCells(page, size, 8);
}

// The page size under which most pages read as pages of a tree, of the usual sizes. That of the header
// is taken unless another reads better: damage to the header may name another power of two.
std::uint32_t PageSizeOf(std::string_view file) {
  const auto score = [&](std::uint32_t size) {
    std::size_t count = 0;
    for (std::size_t at = size; at + size <= file.size(); at += size)
      count += IsTreePage(file.substr(at, size), size);
    return count;
  };
  std::uint32_t best = 4096;
  if (HasHeader(file)) {
    const std::uint32_t stated = Big(file, 16, 2) == 1 ? 65536 : Big(file, 16, 2);
    if (IsPageSize(stated)) best = stated;
  }
  std::size_t bestScore = score(best);
  for (std::uint32_t size = 512; size <= 65536; size *= 2) {
    if (const std::size_t count = score(size); count > bestScore) best = size, bestScore = count;
  }
  return best;
}

Pages Load(const std::string& path) {
  Pages pages;
  pages.file = Contents(path);
  pages.log = Contents(path + "-wal");
  const std::string_view file = pages.file, log = pages.log;
  pages.size = PageSizeOf(file);
  // The store reserves no bytes at the end of its pages, whatever a damaged header says.
  pages.usable = pages.size;
  for (std::size_t at = 0; at + pages.size <= file.size(); at += pages.size)
    pages.byNumber[static_cast<std::uint32_t>(at / pages.size + 1)] = file.substr(at, pages.size);

  // The log's frames, up to its last commit, replace the pages they hold. Frames of an earlier log, which
  // carry other salts, and those of a commit that never finished, are older or were never written.
  if (log.size() < 32 || (Big(log, 0, 4) & ~1u) != 0x377f0682 || Big(log, 8, 4) != pages.size) return pages;
  std::map<std::uint32_t, std::string_view> pending;
  for (std::size_t at = 32; at + 24 + pages.size <= log.size(); at += 24 + pages.size) {
    if (Big(log, at + 8, 4) != Big(log, 16, 4) || Big(log, at + 12, 4) != Big(log, 20, 4)) break;
    pending[Big(log, at, 4)] = log.substr(at + 24, pages.size);
    if (const std::uint32_t count = Big(log, at + 4, 4)) {
      for (const auto& [number, page] : pending) pages.byNumber[number] = page;
      pending.clear();
      while (!pages.byNumber.empty() && pages.byNumber.rbegin()->first > count)
        pages.byNumber.erase(std::prev(pages.byNumber.end()));
    }
  }
  return pages;
}

// The pages of the freelist, which hold deleted rows. None when page 1 can't say which they are: its header
// is damaged, or the list it starts doesn't hold as many pages as the header says.
std::optional<std::set<std::uint32_t>> FreePages(const Pages& pages) {
  const std::string_view first = pages.At(1);
  if (!HasHeader(first)) return std::nullopt;
  const std::uint32_t stated = Big(first, 16, 2) == 1 ? 65536 : Big(first, 16, 2);
  if (stated != pages.size) return std::nullopt;
  const std::uint32_t count = Big(first, 36, 4);
  std::set<std::uint32_t> free;
  for (std::uint32_t trunk = Big(first, 32, 4); trunk != 0;) {
    const std::string_view page = pages.At(trunk);
    if (page.empty() || !free.insert(trunk).second || free.size() > count) return std::nullopt;
    const std::uint32_t leaves = Big(page, 4, 4);
    if (leaves > (pages.usable - 8) / 4) return std::nullopt;
    for (std::uint32_t leaf = 0; leaf < leaves; ++leaf) {
      const std::uint32_t number = Big(page, 8 + 4 * leaf, 4);
      if (!pages.byNumber.contains(number) || !free.insert(number).second) return std::nullopt;
    }
    trunk = Big(page, 0, 4);
  }
  if (free.size() != count) return std::nullopt;
  return free;
}

// The leaves that the table's tree reaches from its root, as far as its pages can be read.
std::set<std::uint32_t> ReachedLeaves(const Pages& pages, std::uint32_t root) {
  std::set<std::uint32_t> leaves, seen;
  std::vector<std::uint32_t> toVisit{root};
  while (!toVisit.empty()) {
    const std::uint32_t number = toVisit.back();
    toVisit.pop_back();
    const std::string_view page = pages.At(number);
    if (number == 1 || page.empty() || !seen.insert(number).second) continue;
    const auto type = static_cast<unsigned char>(page[0]);
    if (MayBeLeaf(page, pages.size) && HasSoundCells(page, pages.size, 8)) {
      leaves.insert(number);
    } else if (type == kTableInterior && IsTreePage(page, pages.size)) {
      toVisit.push_back(Big(page, 8, 4));
      for (std::uint32_t cell = 0; cell < Big(page, 3, 2); ++cell) {
        const std::uint32_t at = Big(page, 12 + 2 * cell, 2);
        if (at + 4 <= pages.usable) toVisit.push_back(Big(page, at, 4));
      }
    }
  }
  return leaves;
}

// A row as it is stored: the key, and the value with its bytes as they are, so that two copies compare
// exactly (a NULL reads as a NaN, which equals nothing).
struct Row {
  std::string key;
  engine::PreferenceValue value;
  std::string stored;
};

// The payload of a cell, with the pages it overflows to. None when the chain can't be followed.
std::optional<std::string> Payload(const Pages& pages, std::string_view page, std::size_t at,
                                   std::uint64_t size) {
  const std::uint64_t usable = pages.usable, most = usable - 35, least = (usable - 12) * 32 / 255 - 23;
  std::uint64_t local = size;
  if (size > most) {
    local = least + (size - least) % (usable - 4);
    if (local > most) local = least;
  }
  if (at + local + (local < size ? 4 : 0) > usable) return std::nullopt;
  std::string payload(page.substr(at, local));
  std::set<std::uint32_t> seen;
  for (std::uint32_t next = local < size ? Big(page, at + local, 4) : 0; payload.size() < size;) {
    const std::string_view overflow = pages.At(next);
    if (overflow.empty() || !seen.insert(next).second) return std::nullopt;
    payload.append(overflow.substr(4, std::min<std::uint64_t>(usable - 4, size - payload.size())));
    next = Big(overflow, 0, 4);
  }
  return payload;
}

// A row of the table: two columns, of which the first is text. None for anything else, such as a cell that
// damage has made up or a row of the schema.
std::optional<Row> ReadRecord(std::string_view payload) {
  std::size_t at = 0;
  const auto headerSize = Varint(payload, at);
  if (!headerSize || *headerSize > payload.size()) return std::nullopt;
  std::vector<std::uint64_t> types;
  while (at < *headerSize) {
    const auto type = Varint(payload, at);
    if (!type || at > *headerSize) return std::nullopt;
    types.push_back(*type);
  }
  const auto length = [](std::uint64_t type) -> std::optional<std::uint64_t> {
    constexpr std::array<std::uint64_t, 10> kWidths{0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < kWidths.size()) return kWidths[type];
    if (type < 12) return std::nullopt;
    return (type - 12) / 2;
  };
  if (types.size() != 2 || types[0] < 13 || types[0] % 2 == 0) return std::nullopt;
  const auto keyLength = length(types[0]), valueLength = length(types[1]);
  if (!valueLength || *headerSize + *keyLength + *valueLength != payload.size()) return std::nullopt;
  Row row{std::string(payload.substr(*headerSize, *keyLength)), std::int64_t{0},
          std::to_string(types[1]) + ":" + std::string(payload.substr(*headerSize + *keyLength))};
  const std::string_view value = payload.substr(*headerSize + *keyLength);
  if (types[1] == 0) {
    row.value = std::numeric_limits<double>::quiet_NaN();
  } else if (types[1] <= 6) {
    std::uint64_t bits = static_cast<unsigned char>(value[0]) & 0x80 ? ~std::uint64_t{0} : 0;
    for (const char byte : value) bits = bits << 8 | static_cast<unsigned char>(byte);
    row.value = static_cast<std::int64_t>(bits);
  } else if (types[1] == 7) {
    std::uint64_t bits = 0;
    for (const char byte : value) bits = bits << 8 | static_cast<unsigned char>(byte);
    row.value = std::bit_cast<double>(bits);
  } else if (types[1] <= 9) {
    row.value = std::int64_t(types[1] - 8);
  } else {
    row.value = std::string(value);
  }
  return row;
}

// Each row that a leaf of the table holds, and whether some cell of it could not be read.
std::vector<Row> RowsOn(const Pages& pages, std::uint32_t number, bool& unreadable) {
  std::vector<Row> rows;
  const std::string_view page = pages.At(number);
  const std::uint32_t cells = Big(page, 3, 2);
  if (8 + 2 * cells > pages.usable) return unreadable = true, rows;
  for (std::uint32_t cell = 0; cell < cells; ++cell) {
    std::size_t at = Big(page, 8 + 2 * cell, 2);
    const auto size = Varint(page, at);
    const auto rowid = Varint(page, at);
    const auto payload = size && rowid && at < pages.usable ? Payload(pages, page, at, *size) : std::nullopt;
    const auto row = payload ? ReadRecord(*payload) : std::nullopt;
    if (row) {
      rows.push_back(*row);
    } else {
      unreadable = true;
    }
  }
  return rows;
}

}  // namespace

// Which copy of a row is current. A leaf that the tree reaches is current, and so is any other leaf when the
// freelist is known and doesn't hold it: it lies under a damaged page of the tree. A leaf on the freelist
// holds deleted rows, and when the freelist can't be read, a leaf that the tree doesn't reach may be one.
// A key of which more than one value is found where a current one should be, or which is found only where
// it may have been deleted, is not kept but counted lost: a row brought back from the dead could be a debt
// paid or a balance spent, and there is no rule by which to pick the current value of a key in general
// (a smaller balance would need its two halves paired across pages that may be of different commits). A
// player whose balance is lost so starts again as though the folder had been deleted, which nobody can play
// for gain.
ScannedRows ScanPages(const std::string& file, std::uint32_t root) {
  const Pages pages = Load(file);
  const std::set<std::uint32_t> reached = ReachedLeaves(pages, root);
  const auto free = FreePages(pages);

  // The values of each key: on leaves that the tree reaches, on other leaves off the freelist, and on
  // leaves that may be free.
  using Values = std::map<std::string, engine::PreferenceValue>;
  std::map<std::string, std::array<Values, 3>, std::less<>> found;
  ScannedRows scanned;
  for (const auto& [number, page] : pages.byNumber) {
    if (number == 1 || !MayBeLeaf(page, pages.size)) continue;
    const bool isFree = free && free->contains(number), isReached = reached.contains(number);
    if (isFree && !isReached) {
      scanned.anyRow = scanned.anyRow || Big(page, 3, 2) > 0;
      continue;
    }
    bool unreadable = false;
    const std::vector<Row> rows = RowsOn(pages, number, unreadable);
    scanned.anyRow = scanned.anyRow || !rows.empty() || unreadable;
    // A page that both the freelist and the tree claim is damaged in one of them, which can't be known.
    const int where = isFree ? 2 : isReached ? 0 : free ? 1 : 2;
    for (const Row& row : rows) found[row.key][where].emplace(row.stored, row.value);
  }
  for (const auto& [key, values] : found) {
    const Values& best = !values[0].empty() ? values[0] : values[1];
    if (best.size() == 1) {
      scanned.rows.emplace(key, best.begin()->second);
    } else {
      scanned.doubtful.insert(key);
    }
  }
  return scanned;
}

}  // namespace device
