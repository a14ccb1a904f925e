// The table of experience levels. The player record does the levelling-up. Experience is a running total
// throughout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Dervanto.h"

namespace Dervanto {

struct XPLevelData {
  std::int64_t LevelNumber = 0;  // From 1.
  std::int64_t minXp = 0;
  std::string LevelName;
  std::string LevelUpType;
  std::int64_t coinPayout = 0;

  bool operator==(const XPLevelData&) const = default;
};

class XPLevelProgression : public Component {
 public:
  using XPLevelData = Dervanto::XPLevelData;

  static constexpr float CALC_XP_DIVISIBLE = 0.2f;
  static constexpr float CALC_XP_POWER = 2;
  static constexpr float CALC_PAYS_DIVISIBLE = 0.005f;
  static constexpr float CALC_PAYS_POWER = 1;

  // None, with an error, when the scene has no table.
  static XPLevelProgression* Instance();

  // The levels in ascending order.
  explicit XPLevelProgression(std::vector<XPLevelData> levels = {}) : xpRequirements(std::move(levels)) {}

  bool defaultLevelProgression = false;  // Replaces the table by the default one when it is first found.

  virtual void DefaultLevelProgression();

  // Where the level starts; 0 outside the table.
  std::int64_t GetXpRequirementForLevel(std::int64_t level) const;
  // None outside the table.
  const XPLevelData* GetDataForLevel(std::int64_t level) const;
  // How far the total has come towards the next level: from 0 to 1, and from 0 to 100.
  float GetLevelUpProgressforXP(std::int64_t xp) const;
  std::int64_t GetLevelUpPercentageforXP(std::int64_t xp) const;
  std::int64_t GetLevelNumberForXP(std::int64_t xp) const;
  // "undefined" below the first level.
  std::string GetLevelNameForXP(std::int64_t xp) const;
  std::int64_t GetMaxLevel() const { return std::ssize(xpRequirements); }

 protected:
  std::vector<XPLevelData> xpRequirements;

 private:
  std::vector<XPLevelData>::const_iterator FirstLevelAbove(std::int64_t xp) const;
};

}  // namespace Dervanto
