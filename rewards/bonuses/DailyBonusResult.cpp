#include "rewards/bonuses/DailyBonusResult.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Json.h"
#include "framework/core/StoredValues.h"
#include "platform/engine/Preferences.h"
#include "rewards/bonuses/DailyBonus.h"

namespace Dervanto {
namespace {

using Config = AppSpecificConstants;

constexpr char kKey[] = "daily_bonus_result";

std::optional<DailyBonusResult> Parse(const std::string& text) {
  const auto record = ParseJsonObject(text);
  if (!record) return std::nullopt;
  const auto spin = JsonIntegerIn(*record, "spin", 0, Config::DailyBonusMostWheelValue);
  const auto friends = JsonIntegerIn(*record, "friends", 0,
                                     Config::DailyBonusMostFriends * Config::DailyBonusFriendMultiplier);
  const auto streak = JsonIntegerIn(*record, "streak", 0,
                                    DailyBonusManager::kMaxPaidStreak * Config::DailyBonusLoyaltyMultiplier);
  // Absent until a video doubles it.
  const nlohmann::json doubled = record->value("doubled", nlohmann::json(false));
  if (!spin || !friends || !streak || !doubled.is_boolean()) return std::nullopt;
  return DailyBonusResult{*spin, *friends, *streak, doubled.get<bool>()};
}

}  // namespace

std::optional<DailyBonusResult> StoredDailyResult() {
  return ReadStoredRecord(kKey, "the daily bonus's result", Parse);
}

void StoreDailyResult(const DailyBonusResult& result) {
  nlohmann::json record{
      {"spin", result.spin}, {"friends", result.friendBonus}, {"streak", result.streakBonus}};
  if (result.doubled) record["doubled"] = true;
  Prefs().SetString(kKey, WriteJson(record));
}

void ForgetDailyResult() { Prefs().DeleteKey(kKey); }

void MarkDailyResultDoubled() {
  std::optional<DailyBonusResult> result = StoredDailyResult();
  if (!result) return;
  result->doubled = true;
  StoreDailyResult(*result);
  Prefs().Flush();
}

}  // namespace Dervanto
