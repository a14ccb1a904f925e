#include "platform/device/storage/PageScan.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <string_view>

#include "platform/device/storage/PageFormat.h"

namespace device {
namespace {

using namespace page;

// Whether the page's cells lie within it, where a page of a known type may have none.
bool HasCellsWithin(std::string_view page, unsigned char type) {
  return Big(page, 3, 2) == 0 || HasSoundCells(page, HeaderSize(type));
}

// The pages of the freelist, which hold deleted rows. None when page 1 can't say which they are: its header
// is damaged, or the list it starts doesn't hold as many pages as the header says.
std::optional<std::set<std::uint32_t>> FreePages(const StorePages& pages) {
  const std::string_view first = pages.At(1);
  if (!HasHeader(first) || StatedPageSize(first) != pages.size) return std::nullopt;
  const std::uint32_t count = Big(first, 36, 4);
  std::set<std::uint32_t> free;
  for (std::uint32_t trunk = Big(first, 32, 4); trunk != 0;) {
    const std::string_view page = pages.At(trunk);
    if (page.empty() || !free.insert(trunk).second || free.size() > count) return std::nullopt;
    const std::uint32_t leaves = Big(page, 4, 4);
    if (leaves > (pages.size - 8) / 4) return std::nullopt;
    for (std::uint32_t leaf = 0; leaf < leaves; ++leaf) {
      const std::uint32_t number = Big(page, 8 + 4 * leaf, 4);
      if (!pages.byNumber.contains(number) || !free.insert(number).second) return std::nullopt;
    }
    trunk = Big(page, 0, 4);
  }
  if (free.size() != count) return std::nullopt;
  return free;
}

// How much of a payload of `size` bytes a cell keeps on its own page; the rest overflows. A cell of the
// index keeps less than a row of the table.
std::uint64_t LocalSize(std::uint64_t usable, std::uint64_t size, bool index) {
  const std::uint64_t least = (usable - 12) * 32 / 255 - 23;
  const std::uint64_t most = index ? (usable - 12) * 64 / 255 - 23 : usable - 35;
  if (size <= most) return size;
  const std::uint64_t local = least + (size - least) % (usable - 4);
  return local > most ? least : local;
}

// The bytes that a cell at `at` takes on its page. None when they run past it.
std::optional<std::size_t> CellBytes(std::string_view page, std::size_t at, unsigned char type) {
  const std::size_t start = at;
  if (type == kTableInterior || type == kIndexInterior) at += 4;
  const auto size = Varint(page, at);
  if (!size || (type == kTableLeaf && !Varint(page, at))) return std::nullopt;
  if (type != kTableInterior) {
    const std::uint64_t local = LocalSize(page.size(), *size, type != kTableLeaf);
    at += local + (local < *size ? 4 : 0);
  }
  if (at > page.size()) return std::nullopt;
  return at - start;
}

// Whether every byte of the page past its cell pointers is one cell's, one free block's, or one of the
// loose bytes that its header counts, as SQLite keeps each page. A cell pointer that damage has moved onto
// another cell, or a count of cells that damage has lowered, leaves bytes of a cell unaccounted for.
bool AddsUp(std::string_view page, unsigned char type) {
  const std::uint32_t cells = Big(page, 3, 2), end = HeaderSize(type) + 2 * cells;
  const std::uint32_t content = Big(page, 5, 2) == 0 ? 65536 : Big(page, 5, 2);
  if (end > content || content > page.size()) return false;
  std::vector<std::pair<std::size_t, std::size_t>> pieces;  // Where each begins and ends.
  for (std::uint32_t cell = 0; cell < cells; ++cell) {
    const std::uint32_t at = Big(page, HeaderSize(type) + 2 * cell, 2);
    const auto bytes = at >= content ? CellBytes(page, at, type) : std::nullopt;
    if (!bytes) return false;
    pieces.emplace_back(at, at + *bytes);
  }
  for (std::uint32_t free = Big(page, 1, 2); free != 0;) {
    if (free < content || free + 4 > page.size() || pieces.size() > page.size()) return false;
    pieces.emplace_back(free, free + Big(page, free + 2, 2));
    free = Big(page, free, 2);
  }
  std::ranges::sort(pieces);
  std::size_t used = static_cast<unsigned char>(page[7]), reached = content;
  for (const auto& [from, to] : pieces) {
    if (from < reached || to > page.size()) return false;
    used += to - from;
    reached = to;
  }
  return used == page.size() - content;
}

// The pages that a tree points to from its root down, as far as its pages can be read, and whether each
// page that it points to is one of its own that can be read whole.
struct Tree {
  std::set<std::uint32_t> pages;
  bool whole = true;
};

Tree WalkTree(const StorePages& pages, std::uint32_t root, bool index) {
  const unsigned char leaf = index ? kIndexLeaf : kTableLeaf,
                      interior = index ? kIndexInterior : kTableInterior;
  Tree tree;
  std::vector<std::uint32_t> toVisit{root};
  while (!toVisit.empty()) {
    const std::uint32_t number = toVisit.back();
    toVisit.pop_back();
    const std::string_view page = pages.At(number);
    if (number == 1 || !tree.pages.insert(number).second || page.empty()) {
      tree.whole = false;
      continue;
    }
    const auto type = static_cast<unsigned char>(page[0]);
    if ((type != leaf && type != interior) || !HasCellsWithin(page, type)) {
      tree.whole = false;
      continue;
    }
    tree.whole = tree.whole && AddsUp(page, type);
    if (type == interior) {
      toVisit.push_back(Big(page, 8, 4));
      for (std::uint32_t cell = 0; cell < Big(page, 3, 2); ++cell) {
        const std::uint32_t at = Big(page, 12 + 2 * cell, 2);
        if (at + 4 <= pages.size) toVisit.push_back(Big(page, at, 4));
      }
    }
  }
  return tree;
}

// A row as it is stored: the key, and the value with its bytes as they are, so that two copies compare
// exactly (a NULL reads as a NaN, which equals nothing).
struct Row {
  std::string key;
  engine::PreferenceValue value;
  std::string stored;
};

// The payload of a cell, with the pages it overflows to, which are noted. None when the chain can't be
// followed. A cell of the index keeps less of its payload on its own page than a row of the table.
std::optional<std::string> Payload(const StorePages& pages, std::string_view page, std::size_t at,
                                   std::uint64_t size, bool index, std::set<std::uint32_t>& overflow) {
  const std::uint64_t usable = pages.size, local = LocalSize(usable, size, index);
  if (at + local + (local < size ? 4 : 0) > usable) return std::nullopt;
  std::string payload(page.substr(at, local));
  std::set<std::uint32_t> seen;
  for (std::uint32_t next = local < size ? Big(page, at + local, 4) : 0; payload.size() < size;) {
    const std::string_view more = pages.At(next);
    if (next == 1 || more.empty() || !seen.insert(next).second) return std::nullopt;
    payload.append(more.substr(4, std::min<std::uint64_t>(usable - 4, size - payload.size())));
    next = Big(more, 0, 4);
  }
  overflow.insert(seen.begin(), seen.end());
  return payload;
}

// A record of two columns, of which the first is text: a row of the table, or an entry of the index with
// the rowid of its row. None for anything else, such as a cell that damage has made up or a row of the
// schema.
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

// A cell of a leaf of the table: its rowid, where that can be read, and its row, where that can.
struct Cell {
  std::optional<std::int64_t> rowid;
  std::optional<Row> row;
};

std::vector<Cell> TableCells(const StorePages& pages, std::string_view page,
                             std::set<std::uint32_t>& overflow) {
  std::vector<Cell> cells(Big(page, 3, 2));
  for (std::uint32_t cell = 0; cell < cells.size(); ++cell) {
    std::size_t at = Big(page, 8 + 2 * cell, 2);
    if (at < 8 + 2 * cells.size()) continue;
    const auto size = Varint(page, at);
    const auto rowid = Varint(page, at);
    if (!size || !rowid || at >= pages.size) continue;
    cells[cell].rowid = static_cast<std::int64_t>(*rowid);
    if (const auto payload = Payload(pages, page, at, *size, false, overflow))
      cells[cell].row = ReadRecord(*payload);
    // The store's rowids count from 1: a cell of no row that reads another has had its rowid damaged too,
    // and is known by none.
    if (!cells[cell].row && *cells[cell].rowid < 1) cells[cell].rowid.reset();
  }
  return cells;
}

// The entries of a page of the index, in order, as the key and rowid of each; none for a cell that can't
// be read as one. A page whose type is damaged is read as a leaf.
std::vector<std::optional<std::pair<std::string, std::int64_t>>> IndexCells(
    const StorePages& pages, std::string_view page, std::set<std::uint32_t>& overflow) {
  const bool interior = static_cast<unsigned char>(page[0]) == kIndexInterior;
  const std::uint32_t header = interior ? 12 : 8;
  std::vector<std::optional<std::pair<std::string, std::int64_t>>> entries;
  for (std::uint32_t cell = 0; cell < Big(page, 3, 2) && header + 2 * cell + 2 <= pages.size; ++cell) {
    std::size_t at = Big(page, header + 2 * cell, 2) + (interior ? 4 : 0);
    const auto size = Varint(page, at);
    const auto payload =
        size && at < pages.size ? Payload(pages, page, at, *size, true, overflow) : std::nullopt;
    const auto record = payload ? ReadRecord(*payload) : std::nullopt;
    const auto* rowid = record ? std::get_if<std::int64_t>(&record->value) : nullptr;
    entries.push_back(rowid ? std::optional(std::pair(record->key, *rowid)) : std::nullopt);
  }
  return entries;
}

// The cells that lie on a leaf of the table in bytes that neither its rows nor its free blocks account
// for: those that a lowered count of cells, or a damaged pointer, no longer names, which SQLite packs one
// after another. Each is known by its rowid; bytes that read as no cell, beyond the loose bytes that the
// header counts, are one cell more, since how many they held can't be known.
std::vector<std::optional<std::int64_t>> UnnamedCells(std::string_view page, const std::vector<Cell>& cells) {
  const std::uint32_t content = Big(page, 5, 2) == 0 ? 65536 : Big(page, 5, 2),
                      pointers = 8 + 2 * static_cast<std::uint32_t>(cells.size());
  const std::size_t start = content >= pointers && content < page.size() ? content : pointers;
  std::vector<bool> accounted(page.size(), false);
  const auto account = [&](std::size_t from, std::size_t to) {
    std::fill(accounted.begin() + static_cast<std::ptrdiff_t>(std::min(from, page.size())),
              accounted.begin() + static_cast<std::ptrdiff_t>(std::min(to, page.size())), true);
  };
  for (std::uint32_t cell = 0; cell < cells.size(); ++cell) {
    const std::uint32_t at = Big(page, 8 + 2 * cell, 2);
    if (const auto bytes = cells[cell].row ? CellBytes(page, at, kTableLeaf) : std::nullopt)
      account(at, at + *bytes);
  }
  std::size_t blocks = 0;
  for (std::uint32_t free = Big(page, 1, 2); free != 0 && free + 4 <= page.size() && blocks++ < page.size();
       free = Big(page, free, 2))
    account(free, free + Big(page, free + 2, 2));

  std::vector<std::optional<std::int64_t>> unnamed;
  std::size_t loose = 0;
  for (std::size_t at = start; at < page.size();) {
    if (accounted[at]) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < page.size() && !accounted[end]) ++end;
    std::size_t next = at;
    const auto size = Varint(page, next);
    const auto rowid = size && *size >= 3 ? Varint(page, next) : std::nullopt;
    const auto bytes = rowid ? CellBytes(page, at, kTableLeaf) : std::nullopt;
    if (bytes && at + *bytes <= end) {
      unnamed.emplace_back(static_cast<std::int64_t>(*rowid));
      account(at, at + *bytes);
      at += *bytes;
    } else {
      ++loose;
      ++at;
    }
  }
  if (loose > static_cast<unsigned char>(page[7])) unnamed.emplace_back();
  return unnamed;
}

std::size_t CountRead(const auto& cells, auto read) {
  return static_cast<std::size_t>(std::ranges::count_if(cells, read));
}

}  // namespace

// Which copy of a row is current. A leaf that the tree reaches is current, and so is any other leaf when the
// freelist is known and doesn't hold it, or when the log wrote it after the freelist last changed: it lies
// under a damaged page of the tree. A leaf on the freelist holds deleted rows, and when the freelist can't
// be read, any other leaf that the tree doesn't reach may be one.
// A key of which more than one value is found where a current one should be, or which is found only where
// it may have been deleted, is not kept: a row brought back from the dead could be a debt paid or a balance
// spent, and there is no rule by which to pick the current value of a key in general (a smaller balance
// would need its two halves paired across pages that may be of different commits). A player whose balance
// is lost so starts again as though the folder had been deleted, which nobody can play for gain.
ScannedRows ScanPages(const StorePages& pages, std::uint32_t root, std::uint32_t indexRoot) {
  const Tree table = WalkTree(pages, root, false), index = WalkTree(pages, indexRoot, true);
  const auto free = FreePages(pages);
  ScannedRows scanned;
  scanned.indexWhole = index.whole;

  // The values of each key: on leaves that the tree reaches, on other leaves off the freelist, and on
  // leaves that may be free.
  using Values = std::map<std::string, std::pair<engine::PreferenceValue, std::int64_t>>;
  std::map<std::string, std::array<Values, 3>, std::less<>> found;
  std::set<std::uint32_t> overflow, unknown;
  std::int64_t unreachedLeaves = 0;  // Leaves of the table, not free, that the table doesn't point to.
  const auto readIndex = [&](std::string_view page, bool current) {
    const auto entries = IndexCells(pages, page, overflow);
    for (std::size_t at = 0; at < entries.size(); ++at) {
      if (!entries[at]) {
        scanned.indexWhole = scanned.indexWhole && !current;
        continue;
      }
      scanned.named.insert(entries[at]->first);
      if (!current) continue;
      const auto keyAt = [&](std::size_t other) {
        return other < entries.size() && entries[other] ? std::optional(entries[other]->first) : std::nullopt;
      };
      scanned.index.emplace(entries[at]->first,
                            IndexEntry{entries[at]->second, keyAt(at - 1), keyAt(at + 1)});
    }
  };
  // Any change to the freelist rewrites page 1, whose header counts its pages: a page that the log wrote
  // after the last commit that wrote page 1 is none of them, whether or not page 1 can be read.
  const auto writtenSinceFreelist = [&](std::uint32_t number) {
    const auto commit = pages.commitOf.find(number);
    return commit != pages.commitOf.end() && commit->second > pages.pageOneCommit;
  };
  for (const auto& [number, page] : pages.byNumber) {
    if (number == 1) continue;
    const auto type = static_cast<unsigned char>(page[0]);
    const bool inUse = writtenSinceFreelist(number);
    const bool isFree = free && free->contains(number) && !inUse, isReached = table.pages.contains(number);
    const bool current = index.pages.contains(number) || (free && !isFree) || inUse;
    if (index.pages.contains(number)) {
      readIndex(page, current);
      continue;
    }
    if (isFree && !isReached) {
      scanned.anyRow = scanned.anyRow || (type == kTableLeaf && Big(page, 3, 2) > 0);
      continue;
    }
    // A leaf that says it is one is read cell by cell, so that a damaged cell pointer loses only its cell.
    // Any other page may be a leaf whose type byte alone is damaged, the table's root among them, which
    // holds every row of a small record.
    const bool fits = type == kTableLeaf ? 8 + 2 * Big(page, 3, 2) <= pages.size : HasSoundCells(page, 8);
    if (!fits) {
      if (type == kIndexLeaf || type == kIndexInterior)
        readIndex(page, current);
      else if (type != kTableInterior)
        unknown.insert(number);
      continue;
    }
    const std::vector<Cell> cells = TableCells(pages, page, overflow);
    if (type != kTableLeaf || !isReached) {
      // A page whose type is damaged, or that the table doesn't reach, is a leaf of the table only if its
      // cells read better as rows than as entries of the index, which has leaves of the same shape.
      std::set<std::uint32_t> ignored;
      const std::size_t rows = CountRead(cells, [](const Cell& cell) { return cell.row.has_value(); });
      const std::size_t entries =
          CountRead(IndexCells(pages, page, ignored), [](const auto& e) { return e.has_value(); });
      if (rows == 0 || entries > rows) {
        if (entries > 0 || type == kIndexLeaf || type == kIndexInterior)
          readIndex(page, current && (type == kIndexLeaf || type == kIndexInterior));
        else if (type != kTableInterior)
          unknown.insert(number);
        continue;
      }
    }
    scanned.anyRow = scanned.anyRow || !cells.empty();
    unreachedLeaves += !isReached && !isFree;
    // A page that both the freelist and the tree claim is damaged in one of them, which can't be known.
    const int where = isFree ? 2 : isReached ? 0 : free || inUse ? 1 : 2;
    std::vector<std::optional<std::int64_t>> unread;
    for (const Cell& cell : cells) {
      if (cell.row) {
        // By its bytes and its rowid: a key that two current cells hold, even with one value, is one that
        // damage made of another key, since the table holds each key once.
        found[cell.row->key][where].emplace(fmt::format("{}:{}", *cell.rowid, cell.row->stored),
                                            std::pair(cell.row->value, *cell.rowid));
      } else {
        unread.push_back(cell.rowid);
      }
    }
    if (AddsUp(page, kTableLeaf)) {
      scanned.unreadable.insert(scanned.unreadable.end(), unread.begin(), unread.end());
    } else {
      // Cells that the page no longer names are lost too, and so is each cell of a row that can't be read,
      // whose bytes are among those if its pointer is sound: each is counted once. A pointer that leads to
      // no cell names nothing more: one moved off its own cell leaves that cell among those that nothing
      // names, and a count of cells that damage raised reads pointers that were never written. A page whose
      // every byte is then a cell read as a row, a free block or a fragment lost nothing: its damage lies in
      // its header or in the space between its pointers and its cells, which holds no row.
      std::vector<std::optional<std::int64_t>> lost = UnnamedCells(page, cells);
      for (const auto& rowid : unread) {
        if (rowid && std::ranges::find(lost, rowid) == lost.end()) lost.push_back(rowid);
      }
      scanned.unreadable.insert(scanned.unreadable.end(), lost.begin(), lost.end());
    }
  }
  for (const auto& [key, values] : found) {
    const Values& best = !values[0].empty() ? values[0] : values[1];
    if (best.size() == 1) {
      scanned.rows.emplace(key, best.begin()->second.first);
      scanned.rowids.emplace(key, best.begin()->second.second);
    } else {
      scanned.doubtful.insert(key);
      for (const Values& copies : values) {
        for (const auto& [stored, copy] : copies) scanned.doubtfulRowids[key].insert(copy.second);
      }
    }
  }

  // What can't be read as anything, nor is part of a long row or free, may have been a leaf; so may a page
  // that the store says it has, or that the table points to, but that isn't there. A count beyond reason
  // is damage, and says nothing. A pointer of the table beyond the store's pages, beside a leaf that it
  // doesn't reach, is one whose bytes were damaged, and the leaf that it named was read.
  for (const std::uint32_t number : unknown)
    scanned.unknownPages += !overflow.contains(number) && !(free && free->contains(number));
  const std::uint32_t last = pages.byNumber.empty() ? 0 : pages.byNumber.rbegin()->first;
  const std::uint32_t count = pages.count <= 2 * last + 16 ? std::max(pages.count, last) : last;
  for (std::uint32_t number = 2; number <= count; ++number)
    scanned.unknownPages += !pages.byNumber.contains(number);
  std::int64_t pointedBeyond = 0;
  for (const std::uint32_t number : table.pages)
    pointedBeyond += number != root && number > count && !pages.byNumber.contains(number);
  scanned.unknownPages += std::max<std::int64_t>(0, pointedBeyond - unreachedLeaves);
  return scanned;
}

ScannedRows ScanPages(const std::string& file) { return ScanPages(StorePages(file)); }

}  // namespace device
