#include "framework/core/StoredValues.h"

#include <algorithm>
#include <map>
#include <set>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Json.h"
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

// A wait that a wrong clock has shortened, kept beside its deadline as "<deadline> <end>", two tick counts:
// the stored end that lies too far ahead, and the end that it reads as meanwhile.
struct ShortenedWait {
  Ticks deadline;
  Ticks end;
};

std::string ShortenedWaitKey(std::string_view key) { return fmt::format("{}_while_clock_wrong", key); }

std::optional<ShortenedWait> FindShortenedWait(const std::string& key) {
  const std::string text = Prefs().GetString(key);
  const auto space = text.find(' ');
  if (space == std::string::npos) return std::nullopt;
  const auto deadline = ParseTicks(std::string_view(text).substr(0, space));
  const auto end = ParseTicks(std::string_view(text).substr(space + 1));
  if (!deadline || !end) return std::nullopt;
  return ShortenedWait{*deadline, *end};
}

// Kept beside a deadline as "<deadline> <end> <boot id>": the deadline, and the boot clock's reading at which
// its wait ends, in that boot. The game stores it with the deadline, and StoredDeadline when the wall clock
// has to tell the time left; it holds only while the deadline is still the one that it was kept for.
std::string BootEndKey(std::string_view key) { return fmt::format("{}_boot", key); }

struct BootEnd {
  Ticks deadline;
  Ticks end;
  std::string bootId;
};

std::optional<BootEnd> FindBootEnd(const std::string& bootKey) {
  if (!Prefs().HasKey(bootKey)) return std::nullopt;
  const auto text = StoredText(bootKey);
  if (!text) return std::nullopt;
  const auto first = text->find(' ');
  const auto second = first == std::string::npos ? first : text->find(' ', first + 1);
  const auto deadline = ParseTicks(std::string_view(*text).substr(0, first));
  const auto end = first == std::string::npos
                       ? std::nullopt
                       : ParseInt64(std::string_view(*text).substr(first + 1, second - first - 1));
  if (!deadline || !end || second == std::string::npos || second + 1 == text->size()) {
    ReportBadStoredValue(bootKey);
    return std::nullopt;
  }
  return BootEnd{*deadline, *end, text->substr(second + 1)};
}

std::optional<Ticks> ParseStoredTime(std::string_view key) {
  const auto text = StoredText(key);
  if (!text) return std::nullopt;
  const auto time = ParseTicks(*text);
  if (!time) ReportBadStoredValue(key);
  return time;
}

// What one stored record was read as, kept until the store changes. Reading it again gives the same, warnings
// included, since each bad key is reported once only.
template <class T>
class Reading {
 public:
  template <class Read>
  const T& Get(Read read) {
    if (!revision_ || *revision_ != Prefs().Revision()) {
      value_ = read();
      revision_ = Prefs().Revision();
    }
    return value_;
  }

 private:
  std::optional<std::uint64_t> revision_;
  T value_{};
};

// The records of one deadline, each parsed only when first needed after a change to the store: the timer
// buttons read their deadlines in every frame, where parsing the three records at each read would cost a
// lobby frame about a tenth of its time.
struct DeadlineRecords {
  explicit DeadlineRecords(std::string_view key)
      : key(key), bootKey(BootEndKey(key)), shortenedKey(ShortenedWaitKey(key)) {}

  const std::string key, bootKey, shortenedKey;
  Reading<std::optional<Ticks>> time;
  Reading<bool> present;
  Reading<std::optional<BootEnd>> bootEnd;
  Reading<std::optional<ShortenedWait>> shortened;
};

// Per game, because each game's store counts its revisions afresh.
struct ReadDeadlines {
  std::map<std::string, DeadlineRecords, std::less<>> byKey;
};

DeadlineRecords& RecordsOf(std::string_view key) {
  auto& byKey = PerGame<ReadDeadlines>().byKey;
  auto found = byKey.find(key);
  if (found == byKey.end()) found = byKey.emplace(std::string(key), key).first;
  return found->second;
}

const std::optional<Ticks>& TimeOf(DeadlineRecords& records) {
  return records.time.Get([&] { return ParseStoredTime(records.key); });
}

// The time left by the boot clock, while this is the boot in which the deadline was stored and its wait is no
// longer than the interval: the wall clock then neither shortens nor lengthens it. Otherwise none.
std::optional<Ticks> LeftByBootClock(DeadlineRecords& records, Ticks deadline, Ticks interval) {
  const auto& bootEnd = records.bootEnd.Get([&] { return FindBootEnd(records.bootKey); });
  if (!bootEnd || bootEnd->deadline != deadline || bootEnd->bootId.empty() || bootEnd->bootId != BootId()) {
    return std::nullopt;
  }
  const Ticks left = bootEnd->end - SinceBoot();
  if (left > interval) return std::nullopt;
  return left;
}

// From now on, in this boot, the boot clock measures the time left: no clock set later, nor a restart,
// changes it.
void KeepByBootClock(std::string_view bootKey, Ticks deadline, Ticks left) {
  const std::string bootId = BootId();
  if (bootId.empty()) return;
  const Ticks end = std::clamp<Ticks>(SinceBoot() + left, -kMaxTicks, kMaxTicks);
  Prefs().SetString(bootKey, fmt::format("{} {} {}", deadline, end, bootId));
}

}  // namespace

void ReportBadStoredValue(std::string_view key) {
  if (PerGame<ReportedKeys>().keys.emplace(key).second)
    LogWarning("Ignoring the bad stored value of {}", key);
}

std::string SetAsideDamaged(std::string_view base, std::initializer_list<std::string_view> keys) {
  std::string aside = fmt::format("{}_damaged", base);
  for (int number = 2; Prefs().HasKey(aside); ++number) aside = fmt::format("{}_damaged_{}", base, number);
  nlohmann::ordered_json entries = nlohmann::ordered_json::object();
  for (const std::string_view key : keys) {
    const auto entry = Prefs().All().find(key);
    if (entry != Prefs().All().end())
      std::visit([&](const auto& value) { entries[std::string(key)] = value; }, entry->second);
  }
  Prefs().SetString(aside, WriteJson(entries));
  return aside;
}

std::optional<int> StoredInt(std::string_view key, int min, int max) {
  return Checked<std::int64_t>(key, [&](std::int64_t value) { return value >= min && value <= max; });
}

bool HasMark(std::string_view key) {
  const auto entry = Prefs().All().find(key);
  if (entry == Prefs().All().end()) return false;
  if (!std::holds_alternative<std::int64_t>(entry->second)) ReportBadStoredValue(key);
  return true;
}

void WriteMark(const Preferences::Batch& batch, std::string_view key, int value) {
  batch.preferences().SetInt(key, value);
}

bool StoredFlag(std::string_view key) { return Prefs().HasKey(key) && StoredInt(key, 0, 1).value_or(1) == 1; }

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

std::optional<Ticks> StoredTime(std::string_view key) { return TimeOf(RecordsOf(key)); }

void StoreTime(std::string_view key, Ticks time) {
  Prefs().SetString(key, std::to_string(std::clamp<Ticks>(time, 0, kMaxTicks)));
}

void StoreTimeFromNow(std::string_view key, std::int64_t seconds) {
  constexpr std::int64_t kCalendarSeconds = kMaxTicks / kTicksPerSecond;
  const Ticks span = std::clamp(seconds, -kCalendarSeconds, kCalendarSeconds) * kTicksPerSecond;
  const Ticks deadline = std::clamp<Ticks>(UtcNow() + span, 0, kMaxTicks);
  StoreTime(key, deadline);
  KeepByBootClock(BootEndKey(key), deadline, span);
}

std::int64_t SecondsUntilStoredTime(std::string_view key) {
  return std::max<Ticks>(0, StoredTime(key).value_or(0) - UtcNow()) / kTicksPerSecond;
}

std::optional<Ticks> StoredDeadline(std::string_view key, std::int64_t intervalSeconds) {
  DeadlineRecords& records = RecordsOf(key);
  auto deadline = TimeOf(records);
  // One that is there but can't be read was set when its reward was given, which it must not give again: it
  // reads as lying beyond any interval, so that the wait is as long as the interval.
  if (!deadline && records.present.Get([&] { return Prefs().HasKey(key); })) deadline = kMaxTicks;
  const Ticks interval = std::max<std::int64_t>(intervalSeconds, 0) * kTicksPerSecond;
  if (deadline) {
    if (const auto left = LeftByBootClock(records, *deadline, interval)) {
      return std::clamp<Ticks>(UtcNow() + *left, 0, kMaxTicks);
    }
  }
  const std::string& shortenedKey = records.shortenedKey;
  const Ticks latest = std::min(UtcNow() + interval, kMaxTicks);
  if (!deadline) {
    if (Prefs().HasKey(shortenedKey)) Prefs().DeleteKey(shortenedKey);
    return deadline;
  }
  Ticks end = *deadline;
  if (*deadline <= latest) {
    if (Prefs().HasKey(shortenedKey)) Prefs().DeleteKey(shortenedKey);
  } else {
    // A wait shortened for another deadline, or one that a clock set further back still would make longer
    // than the interval, starts again from now. One that can't be read does too: it never ends a wait early.
    const auto& shortened = records.shortened.Get([&] { return FindShortenedWait(shortenedKey); });
    end = latest;
    if (shortened && shortened->deadline == *deadline && shortened->end <= latest) {
      end = shortened->end;
    } else {
      Prefs().SetString(shortenedKey, fmt::format("{} {}", *deadline, latest));
    }
  }
  KeepByBootClock(records.bootKey, *deadline, end - UtcNow());
  return end;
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
