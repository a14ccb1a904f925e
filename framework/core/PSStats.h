// Named statistics in the preference store. Nothing here flushes.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Dervanto.h"

namespace Dervanto {

class PSStats : public Component {
 public:
  static constexpr char STATS_PREF_PREFIX[] = "stats.";

  std::string statsName = "default";

  // "error" when there is none.
  static std::string GetStatString(const std::string& name);
  static void SetStatString(const std::string& name, std::string stat);
  // 0 when there is none.
  static std::int64_t GetStatLong(const std::string& name);
  static void SetStatLong(const std::string& name, std::int64_t stat);
  static void AddStatLong(const std::string& name, std::int64_t increment);
};

}  // namespace Dervanto
