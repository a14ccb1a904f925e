/*
 * Converts between tick counts, calendar fields and text, and moves the manual clock. Input that
 * may be wrong gives none in ToTicks and the parsers, whereas ToDateTime clamps to the calendar,
 * so FormatDate has a valid date to print for any count. The free functions at the end read the
 * host's clock or the frame loop's times, and so need a running game.
 */
#include "platform/engine/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/engine/Runtime.h"
#include "platform/engine/Text.h"

namespace engine {
namespace {

constexpr Ticks kUnixEpochDays = kUnixEpochTicks / kTicksPerDay;
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

std::string TwoDigits(int value) { return fmt::format("{:02}", value); }

Ticks Step(double seconds) {
  // Clamped before rounding, since llround has no defined result for a value beyond 64 bits. The
  // limit also leaves room for adding the step to a reading within the calendar: at most about
  // 6.3e18, where Ticks holds 9.2e18.
  const double limit = static_cast<double>(kMaxTicks);
  return std::llround(std::clamp(seconds * kTicksPerSecond, -limit, limit));
}

}  // namespace

void ManualClock::Advance(double seconds) {
  MoveWallClock(seconds);
  sinceBoot = std::clamp<Ticks>(sinceBoot + std::max<Ticks>(Step(seconds), 0), 0, kMaxTicks);
}

void ManualClock::MoveWallClock(double seconds) {
  now = std::clamp<Ticks>(now + Step(seconds), 0, kMaxTicks);
}

void ManualClock::NewBoot() {
  bootId = fmt::format("boot {}", ++boots);
  sinceBoot = 0;
}

DateTime ToDateTime(Ticks ticks) {
  using namespace std::chrono;
  ticks = std::clamp<Ticks>(ticks, 0, kMaxTicks);
  // Ticks count from the year 1 but sys_days from 1970, so the 719162 days between are taken off.
  const year_month_day date{sys_days{days{ticks / kTicksPerDay - kUnixEpochDays}}};
  // The second of the day: 45296 splits below into 12:34:56.
  const int second = static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          second / 3600,
          second / 60 % 60,
          second % 60};
}

std::optional<Ticks> ToTicks(const DateTime& time) {
  using namespace std::chrono;
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  // Ranges are tested on the plain ints, because the calendar types hold narrower values and may
  // not keep one that is far out.
  if (!within(time.year, 1, 9999) || !within(time.month, 1, 12) || !within(time.day, 1, 31) ||
      !within(time.hour, 0, 23) || !within(time.minute, 0, 59) || !within(time.second, 0, 59)) {
    return std::nullopt;
  }
  const year_month_day date = year{time.year} / time.month / time.day;
  // Catches a day that its month lacks, such as 30 February, or 29 February outside a leap year.
  if (!date.ok()) return std::nullopt;
  return (sys_days{date}.time_since_epoch().count() + kUnixEpochDays) * kTicksPerDay +
         (time.hour * 3600 + time.minute * 60 + time.second) * kTicksPerSecond;
}

std::optional<Ticks> ParseTicks(std::string_view text) {
  const auto ticks = ParseInt64(text);
  return ticks && *ticks >= 0 && *ticks <= kMaxTicks ? ticks : std::nullopt;
}

std::optional<Ticks> ParseIsoTime(std::string_view text) {
  DateTime t;
  // %n stores the number of characters read only after the closing Z has matched. A text cut short
  // leaves -1 here, and one with a tail gives less than its size, so both fail the comparison
  // below.
  int length = -1;
  std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ%n", &t.year, &t.month, &t.day, &t.hour,
              &t.minute, &t.second, &length);
  return length == static_cast<int>(text.size()) ? ToTicks(t) : std::nullopt;
}

std::string FormatDate(Ticks ticks, std::string_view pattern) {
  const DateTime t = ToDateTime(ticks);
  // Hours 0, 12 and 13 become 12, 12 and 1.
  const int hour12 = (t.hour + 11) % 12 + 1;
  // Longer fields come before those that they begin with.
  const std::pair<std::string_view, std::string> fields[] = {
      {"yyyy", fmt::format("{:04}", t.year)},
      {"yy", TwoDigits(t.year % 100)},
      {"MMMM", kMonthNames[t.month - 1]},
      {"MM", TwoDigits(t.month)},
      {"M", std::to_string(t.month)},
      {"dd", TwoDigits(t.day)},
      {"d", std::to_string(t.day)},
      {"HH", TwoDigits(t.hour)},
      {"hh", TwoDigits(hour12)},
      {"h", std::to_string(hour12)},
      {"mm", TwoDigits(t.minute)},
      {"ss", TwoDigits(t.second)},
      {"tt", t.hour < 12 ? "AM" : "PM"},
  };
  std::string text;
  while (!pattern.empty()) {
    // The first match wins, so "MMM" in March is read as MM and then M, giving "033". Field
    // letters inside ordinary words are replaced as well.
    const auto field = std::find_if(std::begin(fields), std::end(fields),
                                    [&](const auto& f) { return pattern.starts_with(f.first); });
    const bool found = field != std::end(fields);
    text += found ? std::string_view(field->second) : pattern.substr(0, 1);
    pattern.remove_prefix(found ? field->first.size() : 1);
  }
  return text;
}

Ticks UtcNow() { return GetHost().clock.Utc(); }
Ticks LocalNow() { return UtcNow() + GetHost().clock.LocalOffset(); }
Ticks SinceBoot() { return GetHost().clock.SinceBoot(); }
std::string BootId() { return GetHost().clock.BootId(); }

double Time() { return Runtime::Get().time; }
double DeltaTime() { return Runtime::Get().deltaTime; }
double RealTime() { return Runtime::Get().realTime; }
double RealDeltaTime() { return Runtime::Get().realDeltaTime; }
double TimeScale() { return Runtime::Get().timeScale; }
// A negative scale counts as 0, which halts game time and does not reverse it. Step reads the
// scale as a frame begins, so a change made during a frame shows from the next one.
void SetTimeScale(double scale) { Runtime::Get().timeScale = std::max(scale, 0.0); }

}  // namespace engine
