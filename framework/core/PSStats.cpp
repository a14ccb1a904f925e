/*
 * Keeps statistics under prefixed preference keys, as text or 64-bit integers, and adds to a
 * number by reading, summing and storing it.
 */
#include "framework/core/PSStats.h"

#include "framework/core/Coins.h"
#include "framework/core/PrefsX.h"

namespace Dervanto {

std::string PSStats::GetStatString(const std::string& name) {
  return Prefs().GetString(STATS_PREF_PREFIX + name, "error");
}

void PSStats::SetStatString(const std::string& name, std::string stat) {
  Prefs().SetString(STATS_PREF_PREFIX + name, std::move(stat));
}

std::int64_t PSStats::GetStatLong(const std::string& name) {
  const std::string key = STATS_PREF_PREFIX + name;
  // Testing the key first means the 0 for a missing statistic doesn't depend on what GetLong
  // returns.
  return PrefsX::HasKey(key) ? PrefsX::GetLong(key) : 0;
}

void PSStats::SetStatLong(const std::string& name, std::int64_t stat) {
  PrefsX::SetLong(STATS_PREF_PREFIX + name, stat);
}

void PSStats::AddStatLong(const std::string& name, std::int64_t increment) {
  SetStatLong(name, SaturatingAdd(GetStatLong(name), increment));
}

}  // namespace Dervanto
