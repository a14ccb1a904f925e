/*
 * Converts the drawn result of the daily wheel to JSON text and back, and marks a waiting one as
 * doubled. ParseDailyResult gives back a whole result or none, after checking each amount against
 * its range and the wedge against its prize. WriteDailyResult leaves out a missing wedge and a
 * false flag, which the parser reads back as the same values, so a change to a key or default must
 * be made in both.
 */
#include "rewards/bonuses/DailyBonusResult.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Json.h"
#include "platform/engine/Preferences.h"
#include "rewards/bonuses/BonusWheels.h"
#include "rewards/bonuses/DailyBonus.h"

namespace Dervanto {
namespace {

using Config = AppSpecificConstants;

// Absent in an older run's record; when present, a wedge of the daily wheel that holds `spin`.
bool WedgeFits(const nlohmann::json& record, std::int64_t spin, std::optional<int>& wedge) {
  if (!record.contains("wedge")) return true;
  // The index must lie on the wheel before PrizeAt is asked for its value.
  const auto index = JsonIntegerIn(record, "wedge", 0, DailyBonusWheel::kWedgeCount - 1);
  if (!index || DailyBonusWheel::PrizeAt(static_cast<int>(*index)) != spin) return false;
  wedge = static_cast<int>(*index);
  return true;
}

}  // namespace

std::optional<DailyBonusResult> ParseDailyResult(std::string_view text) {
  const auto record = ParseJsonObject(text);
  if (!record) return std::nullopt;
  const auto spin = JsonIntegerIn(*record, "spin", 0, DailyBonusWheel::MostPrize());
  const auto friends = JsonIntegerIn(*record, "friends", 0,
                                     Config::DailyBonusMostFriends * Config::DailyBonusFriendMultiplier);
  const auto streak = JsonIntegerIn(*record, "streak", 0,
                                    DailyBonusManager::kMaxPaidStreak * Config::DailyBonusLoyaltyMultiplier);
  // Absent until a video doubles it.
  const nlohmann::json doubled = record->value("doubled", nlohmann::json(false));
  // These test for presence, not for nonzero: 0 friends is valid, while a "doubled" of 1 is no
  // boolean and voids the record.
  if (!spin || !friends || !streak || !doubled.is_boolean()) return std::nullopt;
  DailyBonusResult result{
      .spin = *spin, .friendBonus = *friends, .streakBonus = *streak, .doubled = doubled.get<bool>()};
  if (!WedgeFits(*record, *spin, result.wedge)) return std::nullopt;
  return result;
}

std::string WriteDailyResult(const DailyBonusResult& result) {
  nlohmann::json record{
      {"spin", result.spin}, {"friends", result.friendBonus}, {"streak", result.streakBonus}};
  if (result.wedge) record["wedge"] = *result.wedge;
  if (result.doubled) record["doubled"] = true;
  return WriteJson(record);
}

void MarkDailyResultDoubled() {
  std::optional<DailyBonusResult> result = StoredDailyResult();
  if (!result) return;
  result->doubled = true;
  const Preferences::Batch batch(Prefs());
  kDailyBonusResult.Keep(batch, *result);
}

}  // namespace Dervanto
