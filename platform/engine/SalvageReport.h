// What a preference backend keeps when it rebuilds a damaged store from what of it can still be read: one
// entry, written in the commit that fills the new store, saying how many entries it kept and how many it
// found but could not read, and whether the damaged store was a player's. The game tells the player, and
// deletes the entry once the player has seen it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"

namespace engine {

inline constexpr char kSalvageReportKey[] = "salvaged_store";

struct SalvageReport {
  std::int64_t kept = 0;
  std::int64_t lost = 0;  // Of the entries that the damaged store still named; others may be gone unseen.
  // Whether the damaged store held a record at all: entries were found in it, or it was larger than a store
  // that was never written. A player's record, however little of it was kept, is never a new player's.
  bool players = true;
};

// As stored: "<kept> <lost> <players: 1 or 0>".
inline std::string WriteSalvageReport(const SalvageReport& report) {
  return std::to_string(report.kept) + " " + std::to_string(report.lost) + (report.players ? " 1" : " 0");
}

// One that can't be read still says that a salvage happened, of a player's record: to take it for a new
// player's would give the welcome again.
inline SalvageReport ParseSalvageReport(std::string_view text) {
  std::vector<std::optional<std::int64_t>> fields;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t space = std::min(text.find(' ', at), text.size());
    fields.push_back(ParseInt64(text.substr(at, space - at)));
    at = space + 1;
  }
  const auto valid = [](const auto& field) { return field && *field >= 0; };
  if (fields.size() < 2 || fields.size() > 3 || !std::ranges::all_of(fields, valid)) return SalvageReport{};
  return SalvageReport{*fields[0], *fields[1], fields.size() == 2 || *fields[2] != 0};
}

// None when there is no report.
inline std::optional<SalvageReport> ReadSalvageReport(const Preferences& preferences) {
  if (!preferences.HasKey(kSalvageReportKey)) return std::nullopt;
  return ParseSalvageReport(preferences.GetString(kSalvageReportKey));
}

}  // namespace engine
