#include "platform/device/storage/Salvage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/device/storage/PageScan.h"
#include "platform/device/storage/SqlRead.h"
#include "platform/engine/SalvageReport.h"

namespace device {
namespace {

// What a store that was never written takes: its schema, and the roots of its empty table and index, in
// its file or, before they were ever folded into it, in three frames of its log.
constexpr std::uintmax_t kUnwrittenStore = 3 * 4096, kUnwrittenLog = 32 + 3 * (24 + 4096);

bool Same(const engine::PreferenceValue& a, const engine::PreferenceValue& b) {
  const auto* realA = std::get_if<double>(&a);
  const auto* realB = std::get_if<double>(&b);
  return a == b || (realA && realB && std::isnan(*realA) && std::isnan(*realB));
}

// Whether a key sorts where the entry of the index lies, between the entries beside it.
bool Fits(const std::string& key, const IndexEntry& entry) {
  return (!entry.before || *entry.before < key) && (!entry.after || key < *entry.after);
}

// The rows found, by key, with the rowid of each.
struct Candidate {
  engine::PreferenceValue value;
  std::int64_t rowid = 0;
};

// What was lost: keys, kept as NULLs, with the rowids that tell which cells were theirs; cells of which
// only the rowid is known; and entries of which nothing is.
struct Losses {
  std::set<std::string> keys;
  std::set<std::int64_t> keyRowids, cells;
  std::int64_t unknown = 0;
};

// Whether the index's key is the row's key and value taken as one and split at another byte, as a damaged
// length in the row's header splits them: the row's key then runs into its value, or its value into its key.
bool IsShifted(const std::string& key, const engine::PreferenceValue& value, const std::string& indexed) {
  const auto* text = std::get_if<std::string>(&value);
  if (!text || key == indexed) return false;
  const std::string whole = key + *text;
  return whole.starts_with(indexed) && (key.starts_with(indexed) || indexed.starts_with(key));
}

// Whether one key is the other with a byte or two changed, as damage changes a few bytes.
bool IsNear(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  std::size_t changed = 0;
  for (std::size_t at = 0; at < a.size(); ++at) changed += a[at] != b[at];
  return changed > 0 && changed <= 2;
}

}  // namespace

// The game's keys are names made in its own code, of letters, digits, spaces and punctuation, with ids
// that come as text from its own tables and services: never empty, valid UTF-8, and with no control
// character. Damage to a cell seldom leaves a key that is all three: a length that runs into the value,
// bytes cleared to 0, or a byte changed into the upper half.
bool IsSoundKey(std::string_view key) {
  if (key.empty()) return false;
  for (std::size_t at = 0; at < key.size();) {
    const auto lead = static_cast<unsigned char>(key[at]);
    const int length = lead < 0x80                   ? 1
                       : lead >= 0xc2 && lead < 0xe0 ? 2
                       : lead >= 0xe0 && lead < 0xf0 ? 3
                       : lead >= 0xf0 && lead < 0xf5 ? 4
                                                     : 0;
    if (length == 0 || at + length > key.size()) return false;
    std::uint32_t point = length == 1 ? lead : lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(key[at + i]);
      if ((next & 0xc0) != 0x80) return false;
      point = point << 6 | (next & 0x3f);
    }
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || point > 0x10ffff || (point >= 0xd800 && point < 0xe000)) return false;
    if (point < 0x20 || (point >= 0x7f && point < 0xa0)) return false;
    at += length;
  }
  return true;
}

Salvaged Salvage(const std::string& file) {
  const StorePages pages(file);
  ScannedRows scanned = ScanPages(pages);
  const SqlRows sql = ReadThroughSql(pages.Image());

  // What SQLite reads of the index is current, as far as it gets. It reads a record whose lengths don't add
  // up, which the pages' own reading doesn't: such an entry is damaged, and the index that holds it is not
  // whole.
  const std::set<std::string, std::less<>> strictlyNamed = scanned.named;
  for (const auto& [key, rowid] : sql.entries) {
    scanned.named.insert(key);
    const auto [first, last] = scanned.index.equal_range(key);
    if (std::none_of(first, last, [&](const auto& entry) { return entry.second.rowid == rowid; })) {
      scanned.index.emplace(key, IndexEntry{rowid, std::nullopt, std::nullopt});
      scanned.indexWhole = false;
    }
  }
  // An entry whose key no key of the game looks like is damage, and the index that holds it is not whole.
  std::map<std::int64_t, std::vector<const std::pair<const std::string, IndexEntry>*>> entriesAt;
  for (const auto& entry : scanned.index) {
    entriesAt[entry.second.rowid].push_back(&entry);
    if (!IsSoundKey(entry.first)) scanned.indexWhole = false;
  }

  Losses losses;
  std::set<std::int64_t> unreadable;
  std::int64_t unreadableWithout = 0;  // Rowid.
  for (const auto& rowid : scanned.unreadable)
    rowid ? void(unreadable.insert(*rowid)) : void(++unreadableWithout);
  const auto lose = [&](const std::string& key, std::optional<std::int64_t> rowid) {
    if (IsSoundKey(key)) {
      losses.keys.insert(key);
      if (rowid) losses.keyRowids.insert(*rowid);
    } else if (rowid) {
      losses.cells.insert(*rowid);
    } else {
      ++losses.unknown;
    }
  };

  // The rows read from the pages, which are read strictly, and then those that only SQL could read. SQL
  // reads a record whose header runs short of its payload, which is damage; and a row looked up by its key
  // in the index may take that key from the index, over a row of the table whose own key is another.
  std::map<std::string, Candidate> found;
  std::map<std::int64_t, std::string> keyAt;
  for (const auto& [key, value] : scanned.rows) {
    found.emplace(key, Candidate{value, scanned.rowids.at(key)});
    keyAt.emplace(scanned.rowids.at(key), key);
  }
  for (const auto& [key, row] : sql.rows) {
    const auto stored = keyAt.find(row.rowid);
    if (scanned.doubtful.contains(key) || (stored != keyAt.end() && stored->second != key)) continue;
    if (const auto same = found.find(key); same != found.end()) {
      if (!Same(same->second.value, row.value)) scanned.doubtful.insert(key), found.erase(same);
    } else if (unreadable.contains(row.rowid)) {
      lose(key, row.rowid);
    } else {
      found.emplace(key, Candidate{row.value, row.rowid});
    }
  }

  // Each row whose key the index names is sound. One whose key the index doesn't name has had its key or
  // the index's entry damaged. Where the index holds another key for the same row, the one that sorts where
  // that entry lies is taken. Where both do, or neither (the entries beside it are damaged too), the row of
  // the table, which was read whole, is kept and the index's key is its damage; unless the two are one key
  // and value split at another byte, when the row's header was damaged: the row is kept as it reads and
  // the index's key as lost, so that nothing that was written is dropped. An entry for the row whose key is
  // no key, or that of another row, is the index's damage. Where the index names no key for it, a whole
  // index says that it is no row, and a damaged one can't say.
  std::set<std::string> mistaken;  // Keys of the index's entries that damage made.
  std::set<std::int64_t> rowidsFound;
  for (const auto& [key, candidate] : found) rowidsFound.insert(candidate.rowid);
  for (auto row = found.begin(); row != found.end();) {
    const auto& [key, candidate] = *row;
    bool keep = IsSoundKey(key) && scanned.named.contains(key);
    // A key that the index names for other cells only, in a cell for which the index names another key that
    // sorts where its entry lies while this one doesn't, is the other's key damaged into a third row's: the
    // cell is that other key's, lost, and the third row's own cell is to be looked for under its entry.
    if (keep) {
      const auto [first, last] = scanned.index.equal_range(key);
      if (std::none_of(first, last, [&](const auto& entry) { return entry.second.rowid == candidate.rowid; })) {
        for (const auto* entry : entriesAt[candidate.rowid]) {
          if (entry->first == key || !IsSoundKey(entry->first) || found.contains(entry->first)) continue;
          if (Fits(entry->first, entry->second) && !Fits(key, entry->second)) {
            keep = false;
            mistaken.insert(entry->first);
            lose(entry->first, candidate.rowid);
          }
        }
        if (!keep) {
          row = found.erase(row);
          continue;
        }
      }
    }
    if (IsSoundKey(key) && !keep) {
      const std::pair<const std::string, IndexEntry>* other = nullptr;
      bool damagedEntry = false;
      for (const auto* entry : entriesAt[candidate.rowid]) {
        if (!IsSoundKey(entry->first) || found.contains(entry->first)) {
          damagedEntry = true;
        } else {
          other = entry;
        }
      }
      if (damagedEntry && !other) {
        keep = true;
      } else if (other) {
        mistaken.insert(other->first);
        const bool rowFits = Fits(key, other->second), entryFits = Fits(other->first, other->second);
        keep = rowFits || !entryFits;
        if (!keep || (rowFits && entryFits && strictlyNamed.contains(other->first) &&
                      IsShifted(key, candidate.value, other->first)))
          lose(other->first, candidate.rowid);
      } else {
        keep = !scanned.indexWhole;
        // An entry that names no row found, lying where this row's key sorts, with a key that a few
        // changed bytes make of it, is this row's entry with its key and rowid damaged.
        for (const auto& [indexed, entry] : scanned.index) {
          if (keep) break;
          if (found.contains(indexed) || rowidsFound.contains(entry.rowid) || !Fits(key, entry) ||
              !IsNear(key, indexed))
            continue;
          keep = true;
          mistaken.insert(indexed);
        }
        if (!keep) losses.cells.insert(candidate.rowid);
      }
    } else if (!keep) {
      losses.cells.insert(candidate.rowid);
    }
    row = keep ? std::next(row) : found.erase(row);
  }

  // Keys found with more than one value, or only where they may have been deleted; and those that the index
  // names of which no row was found. A key that a whole index doesn't name, nor names the cell of under
  // another key, is no current row. The cells in which such a key was found are its own, and are not
  // counted again as cells lost.
  std::map<std::int64_t, std::string> doubtfulAt;  // The key counted lost that the table holds in a cell.
  for (const std::string& key : scanned.doubtful) {
    const auto cells = scanned.doubtfulRowids.find(key);
    const bool entered =
        cells != scanned.doubtfulRowids.end() && std::ranges::any_of(cells->second, [&](std::int64_t rowid) {
          const auto entries = entriesAt.find(rowid);
          return entries != entriesAt.end() && !entries->second.empty();
        });
    if (!scanned.indexWhole || scanned.named.contains(key) || entered) {
      lose(key, std::nullopt);
      if (!IsSoundKey(key) || cells == scanned.doubtfulRowids.end()) continue;
      losses.keyRowids.insert(cells->second.begin(), cells->second.end());
      for (const std::int64_t rowid : cells->second) doubtfulAt.emplace(rowid, key);
    }
  }
  // The index names a key only for a cell of the table that can't be read: an entry whose row was kept
  // under another key is the index's damage. A key that doesn't sort between the entries beside it is made
  // of damaged bytes, and its cell is lost without it; and so is the key of an entry that only SQL read,
  // from a damaged record with no entry known beside it.
  std::set<std::int64_t> keptRowids;
  for (const auto& [key, candidate] : found) keptRowids.insert(candidate.rowid);
  for (const auto& [key, entry] : scanned.index) {
    if (found.contains(key) || mistaken.contains(key) || keptRowids.contains(entry.rowid)) continue;
    // An entry for a cell whose own key the table holds, and which is counted lost already, names that
    // row once more: its key is the index's damage unless it alone sorts where the entry lies, wherever
    // the index's pages were read to hold it. Where both sort there, the table's key is taken, as of a row.
    if (const auto table = doubtfulAt.find(entry.rowid); table != doubtfulAt.end() && table->second != key) {
      bool tableFits = false, entryFits = true;
      const auto [first, last] = scanned.index.equal_range(key);
      for (auto same = first; same != last; ++same) {
        if (same->second.rowid != entry.rowid) continue;
        tableFits = tableFits || Fits(table->second, same->second);
        entryFits = entryFits && Fits(key, same->second);
      }
      if (tableFits || !entryFits) continue;
    }
    if (Fits(key, entry) && (strictlyNamed.contains(key) || entry.before || entry.after)) {
      lose(key, entry.rowid);
    } else {
      scanned.indexWhole = false;
      losses.cells.insert(entry.rowid);
    }
  }
  // A report of an earlier salvage is no entry of the player's, and is never counted as one. It is kept
  // among the rows for the mending, which adds what it told to its own report.
  losses.keys.erase(engine::kSalvageReportKey);

  Salvaged salvaged;
  for (auto& [key, candidate] : found) salvaged.rows.emplace(key, std::move(candidate.value));
  salvaged.missing = losses.keys;
  salvaged.lost = static_cast<std::int64_t>(losses.keys.size());
  if (!scanned.indexWhole) {
    // Then cells may have been lost that no key names. Each cell whose rowid is known counts unless it is
    // that of a key counted already; each other cell, and the pages that can't be read at all (of which
    // all may have held one row between them), count as far as they can't be the cells of keys counted.
    std::set<std::int64_t> cells = losses.cells;
    cells.insert(unreadable.begin(), unreadable.end());
    std::int64_t unmatched = 0;
    for (const std::string& key : losses.keys) {
      const auto [first, last] = scanned.index.equal_range(key);
      unmatched +=
          std::none_of(first, last, [&](const auto& entry) { return cells.contains(entry.second.rowid); });
    }
    for (const auto& [key, candidate] : found) cells.erase(candidate.rowid);
    for (const std::int64_t rowid : losses.keyRowids) cells.erase(rowid);
    const std::int64_t unknown = losses.unknown + unreadableWithout + (scanned.unknownPages > 0);
    salvaged.lost += static_cast<std::int64_t>(cells.size()) + std::max<std::int64_t>(0, unknown - unmatched);
  }

  // A player who stored anything is never taken for new. A log with no row, beside a file that holds no
  // more than an unwritten store, is a store that the game made and then stored nothing in: the game
  // writes its schema in its first commit and its record in the next. A log that shows only its schema
  // because the one commit after it fails its checksum is either a first record that a crash cut short or
  // one damaged later, before anything more was stored; the player then had nothing more than a welcome,
  // and is welcomed, as a player would want. Two writes or more after the schema mean a record was stored.
  salvaged.players = !salvaged.rows.empty() || salvaged.lost > 0 || scanned.anyRow ||
                     pages.fileBytes > kUnwrittenStore ||
                     (pages.logHasHeader || pages.logHeaderDamaged ? pages.writesBeyond > 1
                                                                   : pages.logBytes > kUnwrittenLog);
  return salvaged;
}

}  // namespace device
