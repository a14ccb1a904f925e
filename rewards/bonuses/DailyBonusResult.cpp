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

// A member of the record within its bounds, both included.
std::optional<std::int64_t> Part(const nlohmann::json& record, const char* name, std::int64_t most) {
  if (!record.contains(name)) return std::nullopt;
  const auto value = JsonIntegerAt(record, name);
  return value && *value >= 0 && *value <= most ? value : std::nullopt;
}

}  // namespace

std::optional<DailyBonusResult> StoredDailyResult() {
  const auto text = StoredText(kKey);
  if (!text) return std::nullopt;
  const auto record = ParseJsonObject(*text);
  if (record) {
    const auto spin = Part(*record, "spin", Config::DailyBonusMostWheelValue);
    const auto friends =
        Part(*record, "friends", Config::DailyBonusMostFriends * Config::DailyBonusFriendMultiplier);
    const auto streak =
        Part(*record, "streak", DailyBonusManager::kMaxPaidStreak * Config::DailyBonusLoyaltyMultiplier);
    // Absent until a video doubles it.
    const nlohmann::json doubled = record->value("doubled", nlohmann::json(false));
    if (spin && friends && streak && doubled.is_boolean()) {
      return DailyBonusResult{*spin, *friends, *streak, doubled.get<bool>()};
    }
  }
  ReportBadStoredValue(kKey);
  ForgetDailyResult();
  return std::nullopt;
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
