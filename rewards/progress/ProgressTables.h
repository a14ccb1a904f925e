// The designers' tables of levels, VIP tiers and achievements, read from the assets. A malformed entry is
// logged and left out, and a missing file gives an empty table.
#pragma once

#include <vector>

#include "rewards/progress/AchievementManager.h"
#include "rewards/progress/VIPController.h"
#include "rewards/progress/XPLevelProgression.h"

namespace Dervanto {

// levels.json
std::vector<XPLevelData> ReadLevels();
// vip_tiers.json
void ReadVipTiers(VIPController& into);
// achievements.json. A goal's own values are its first tier, and "furtherTiers" lists any others.
std::vector<AdvancedAchievementManager::AdvancedAchievementData> ReadAchievements();

}  // namespace Dervanto
