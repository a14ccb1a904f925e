/*
 * Turns the JSON assets into the records that the level, VIP and achievement code works with. For
 * each table a small reader converts one entry, and ReadDataTable applies it to the named list in
 * the file. Levels and achievements are returned as vectors, while VIP tiers are spread over the
 * parallel vectors of a controller.
 */
#include "rewards/progress/ProgressTables.h"

#include "framework/core/AppSpecificConstants.h"
#include "rewards/DataTable.h"

namespace Dervanto {
namespace {

using nlohmann::json;
using Achievement = AdvancedAchievementManager::AdvancedAchievementData;
using AchievementTier = AdvancedAchievementManager::AdvancedAchievementTier;

// Carries the colour beside the tier's data, since TierData has no field for it; ReadVipTiers
// needs it to draw the badges.
struct VipTier {
  VIPController::TierData data;
  Color color;
};

XPLevelData ReadLevel(const json& entry) {
  return {AmountIn<std::int64_t>(entry, "level"), AmountIn<std::int64_t>(entry, "minXp"), entry.at("name"),
          "N/A", AmountIn<std::int64_t>(entry, "coins")};
}

VipTier ReadVipTier(const json& entry) {
  // The colour is hexadecimal text, so "ff8000" is read as 0xff8000. std::stoul throws on text
  // that does not begin with a number.
  return {{entry.at("title"), AmountIn<std::int64_t>(entry, "requirement"),
           AmountIn<float>(entry, "extraOnPurchases"), AmountIn<float>(entry, "extraOnFree"),
           AmountIn<float>(entry, "extraOnGifts"), AmountIn<float>(entry, "dailyGifts")},
          Color::Hex(std::stoul(entry.at("color").get<std::string>(), nullptr, 16))};
}

// A disc in the tier's colour, with a picture on it.
Sprite VipBadge(Color color, std::string art) {
  // Both layers are centred on the origin: the disc runs from -50 to 50 and the picture from -32
  // to 32.
  return Composite{
      {100, 100},
      {{Box{.radius = 50}, {-50, -50, 100, 100}, color}, {Art{std::move(art)}, {-32, -32, 64, 64}}}};
}

// Serves the goal's own entry and its further tiers alike, so both need the same keys; the badge
// is handed in because tiers share the goal's.
AchievementTier ReadAchievementTier(const json& entry, const Sprite& badge) {
  return {entry.at("description"),
          AmountIn<std::int64_t>(entry, "requirement"),
          badge,
          {"currency", DefaultAppSpecificConstants::GameCurrencyName, AmountIn<double>(entry, "coins"), ""}};
}

Achievement ReadAchievement(const json& entry) {
  Achievement goal;
  goal.identifier = entry.at("id");
  goal.name = entry.at("name");
  goal.defaultBadge = goal.completeBadge = Art{entry.at("badge")};
  goal.isCumulative = entry.value("cumulative", false);

  const AchievementTier first = ReadAchievementTier(entry, goal.completeBadge);
  goal.description = first.description;
  goal.requirement = first.requirement;
  goal.payout = first.payout;
  goal.tiers = {first};
  for (const json& tier : entry.value("furtherTiers", json::array())) {
    goal.tiers.push_back(ReadAchievementTier(tier, goal.completeBadge));
  }
  // The goal's own values already fill one place, so a goal without further tiers has size 1 and
  // does not use tiers.
  goal.useTiers = goal.tiers.size() > 1;
  return goal;
}

}  // namespace

std::vector<XPLevelData> ReadLevels() {
  return ReadDataTable("levels.json", "levels", ReadLevel).value_or(std::vector<XPLevelData>());
}

void ReadVipTiers(VIPController& into) {
  // Each pass adds one entry to all four vectors, which keeps index i on the same tier in each.
  // Nothing is cleared first, so a second call would append the tiers again.
  for (const VipTier& tier :
       ReadDataTable("vip_tiers.json", "tiers", ReadVipTier).value_or(std::vector<VipTier>())) {
    into.tierDatas.push_back(tier.data);
    into.tierTitles.push_back(tier.data.identifier);
    into.tierSprites.push_back(VipBadge(tier.color, "star"));
    into.tierSpritesLarge.push_back(VipBadge(tier.color, "crown"));
  }
}

std::vector<Achievement> ReadAchievements() {
  return ReadDataTable("achievements.json", "achievements", ReadAchievement)
      .value_or(std::vector<Achievement>());
}

}  // namespace Dervanto
