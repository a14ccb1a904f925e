/*
 * Maps a running total of experience to a level, its name and the way to the next one. The table
 * is either passed in or built from a formula, and its order matters: FirstLevelAbove finds the
 * first entry the total has not reached, and the lookups by experience work from that entry or the
 * one before it.
 */
#include "rewards/progress/XPLevelProgression.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Single.h"

namespace Dervanto {
namespace {

constexpr const char* kLevelNames[] = {"Beginner", "Talented",    "Intermediate",
                                       "Seasoned", "Experienced", "Expert"};

// The first level needs nothing and pays nothing.
std::int64_t Curve(std::int64_t level, float divisor, float power) {
  // With the default constants level 2 needs (2 / 0.2) squared, or 100 experience, and level 3
  // needs 225. Level 2 pays 2 / 0.005 = 400 coins. Rounding removes the small errors of float
  // division.
  return level == 1 ? 0 : std::lrint(std::pow(static_cast<float>(level) / divisor, power));
}

}  // namespace

XPLevelProgression* XPLevelProgression::Instance() {
  if (auto* known = Single<XPLevelProgression>::Get()) return known;
  auto* found = Single<XPLevelProgression>::Find("No XPLevel object in scene!!!", LogLevel::Error);
  if (found && found->defaultLevelProgression) found->DefaultLevelProgression();
  return found;
}

void XPLevelProgression::DefaultLevelProgression() {
  xpRequirements.clear();
  for (const char* name : kLevelNames) {
    // The table's size is the highest level so far, so the numbers run from 1 as entries are
    // added.
    const std::int64_t level = GetMaxLevel() + 1;
    xpRequirements.push_back({level, Curve(level, CALC_XP_DIVISIBLE, CALC_XP_POWER), name, "N/A",
                              Curve(level, CALC_PAYS_DIVISIBLE, CALC_PAYS_POWER)});
  }
}

std::int64_t XPLevelProgression::GetXpRequirementForLevel(std::int64_t level) const {
  // Level n is expected at index n - 1, so the table must list its levels from 1 without gaps.
  return level >= 1 && level <= GetMaxLevel() ? xpRequirements[level - 1].minXp : 0;
}

const XPLevelData* XPLevelProgression::GetDataForLevel(std::int64_t level) const {
  const auto found = std::ranges::find(xpRequirements, level, &XPLevelData::LevelNumber);
  return found == xpRequirements.end() ? nullptr : &*found;
}

std::vector<XPLevelData>::const_iterator XPLevelProgression::FirstLevelAbove(std::int64_t xp) const {
  // The comparison is strict, so a total equal to a level's minimum has already reached that
  // level.
  return std::ranges::find_if(xpRequirements, [xp](const XPLevelData& level) { return level.minXp > xp; });
}

float XPLevelProgression::GetLevelUpProgressforXP(std::int64_t xp) const {
  const auto next = FirstLevelAbove(xp);
  // This check comes first so that an empty table, where begin equals end, gives 0 and std::prev
  // is not applied to the beginning.
  if (next == xpRequirements.begin()) return 0;
  if (next == xpRequirements.end()) return 1;
  const std::int64_t start = std::prev(next)->minXp;
  // In the default table 150 lies between 100 and 225, so the progress is 50 / 125 = 0.4.
  return static_cast<float>(xp - start) / static_cast<float>(next->minXp - start);
}

std::int64_t XPLevelProgression::GetLevelUpPercentageforXP(std::int64_t xp) const {
  return static_cast<std::int64_t>(GetLevelUpProgressforXP(xp) * 100);
}

std::int64_t XPLevelProgression::GetLevelNumberForXP(std::int64_t xp) const {
  const auto next = FirstLevelAbove(xp);
  // A total below the first level gives 0, one less than level 1.
  return next == xpRequirements.end() ? GetMaxLevel() : next->LevelNumber - 1;
}

std::string XPLevelProgression::GetLevelNameForXP(std::int64_t xp) const {
  const auto next = FirstLevelAbove(xp);
  return next == xpRequirements.begin() ? "undefined" : std::prev(next)->LevelName;
}

}  // namespace Dervanto
