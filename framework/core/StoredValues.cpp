#include "framework/core/StoredValues.h"

#include <algorithm>
#include <set>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/PrefsX.h"
#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

// Timers are read in every frame, which would flood the log.
struct ReportedKeys {
  std::set<std::string, std::less<>> keys;
};

// The entry, if it holds a T that passes the check.
template <class T, class Check>
std::optional<T> Checked(std::string_view key, Check isSound) {
  const auto entry = Prefs().All().find(key);
  if (entry == Prefs().All().end()) return std::nullopt;
  const T* value = std::get_if<T>(&entry->second);
  if (value && isSound(*value)) return *value;
  ReportBadStoredValue(key);
  return std::nullopt;
}

}  // namespace

void ReportBadStoredValue(std::string_view key) {
  if (PerGame<ReportedKeys>().keys.emplace(key).second)
    LogWarning("Ignoring the bad stored value of {}", key);
}

void DropDamagedRecord(std::string_view key, std::string_view what) {
  const auto entry = Prefs().All().find(key);
  if (entry == Prefs().All().end()) return;
  const std::string text =
      std::visit([](const auto& value) { return fmt::format("{}", value); }, entry->second);
  LogError("Dropping the damaged record of {}, unpaid: {}", what, Loggable(text));
  Prefs().DeleteKey(key);
  Prefs().Flush();
}

std::optional<int> StoredInt(std::string_view key, int min, int max) {
  return Checked<std::int64_t>(key, [&](std::int64_t value) { return value >= min && value <= max; });
}

std::optional<std::int64_t> StoredLong(std::string_view key, std::int64_t min, std::int64_t max) {
  if (!PrefsX::HasLong(key)) return std::nullopt;
  const auto value = PrefsX::TryGetLong(key);
  if (!value || (*value >= min && *value <= max)) return value;
  ReportBadStoredValue(key);
  return std::nullopt;
}

std::optional<float> StoredAmount(std::string_view key) {
  return Checked<double>(
      key, [](double value) { return value >= 0 && value <= std::numeric_limits<float>::max(); });
}

std::optional<std::string> StoredText(std::string_view key) {
  return Checked<std::string>(key, [](const std::string&) { return true; });
}

std::optional<Ticks> StoredTime(std::string_view key) {
  const auto text = StoredText(key);
  if (!text) return std::nullopt;
  const auto time = ParseTicks(*text);
  if (!time) ReportBadStoredValue(key);
  return time;
}

void StoreTime(std::string_view key, Ticks time) {
  Prefs().SetString(key, std::to_string(std::clamp<Ticks>(time, 0, kMaxTicks)));
}

void StoreTimeFromNow(std::string_view key, std::int64_t seconds) {
  constexpr std::int64_t kCalendarSeconds = kMaxTicks / kTicksPerSecond;
  StoreTime(key, UtcNow() + std::clamp(seconds, -kCalendarSeconds, kCalendarSeconds) * kTicksPerSecond);
}

std::int64_t SecondsUntilStoredTime(std::string_view key) {
  return std::max<Ticks>(0, StoredTime(key).value_or(0) - UtcNow()) / kTicksPerSecond;
}

std::optional<Ticks> StoredDeadline(std::string_view key, std::int64_t intervalSeconds) {
  const auto deadline = StoredTime(key);
  if (!deadline) return std::nullopt;
  const Ticks latest =
      std::min(UtcNow() + std::max<std::int64_t>(intervalSeconds, 0) * kTicksPerSecond, kMaxTicks);
  if (*deadline <= latest) return deadline;
  StoreTime(key, latest);
  return latest;
}

std::int64_t SecondsUntilDeadline(std::string_view key, std::int64_t intervalSeconds) {
  return std::max<Ticks>(0, StoredDeadline(key, intervalSeconds).value_or(0) - UtcNow()) / kTicksPerSecond;
}

std::optional<std::int64_t> StoredBetPerCredit() {
  return StoredLong(DefaultAppSpecificConstants::PreferenceVideoPokerBetName, 1, kMostBetPerCredit);
}

std::int64_t BetPerCredit() {
  return StoredBetPerCredit().value_or(DefaultAppSpecificConstants::VideoPokerDefaultBet);
}

}  // namespace Dervanto
