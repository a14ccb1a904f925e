// What a preference backend keeps when it rebuilds a damaged store from what of it can still be read: one
// entry, written in the commit that fills the new store, saying how many entries it kept and how many it
// found but could not read. The game tells the player, and deletes the entry once the player has seen it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"

namespace engine {

inline constexpr char kSalvageReportKey[] = "salvaged_store";

struct SalvageReport {
  std::int64_t kept = 0;
  std::int64_t lost = 0;  // Of the entries that the damaged store still named; others may be gone unseen.
};

// As stored: "<kept> <lost>".
inline std::string WriteSalvageReport(const SalvageReport& report) {
  return std::to_string(report.kept) + " " + std::to_string(report.lost);
}

// None when there is no report. One that can't be read still says that a salvage happened.
inline std::optional<SalvageReport> ReadSalvageReport(const Preferences& preferences) {
  if (!preferences.HasKey(kSalvageReportKey)) return std::nullopt;
  const std::string text = preferences.GetString(kSalvageReportKey);
  const auto space = text.find(' ');
  const auto kept = ParseInt64(text.substr(0, space));
  const auto lost = space == std::string::npos ? std::nullopt : ParseInt64(text.substr(space + 1));
  if (!kept || !lost || *kept < 0 || *lost < 0) return SalvageReport{};
  return SalvageReport{*kept, *lost};
}

}  // namespace engine
