// Wall-clock time as tick counts, and the frame clock of the running game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A moment, in steps of 100 ns since midnight of 1 January of the year 1; or a span in the same unit.
using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;
inline constexpr Ticks kTicksPerDay = 86'400 * kTicksPerSecond;
inline constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;
inline constexpr Ticks kMaxTicks = 3'155'378'975'999'999'999;  // The end of the year 9999.

class Clock {
 public:
  virtual ~Clock() = default;
  virtual Ticks Utc() const = 0;
  // Local time minus UTC, now.
  virtual Ticks LocalOffset() const = 0;
};

// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  explicit ManualClock(Ticks start) : now(start) {}
  Ticks Utc() const override { return now; }
  Ticks LocalOffset() const override { return localOffset; }
  // Either way; stops at the ends of the calendar.
  void Advance(double seconds);

  Ticks now;
  Ticks localOffset = 0;
};

struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

DateTime ToDateTime(Ticks ticks);
// None for a date or time that does not exist.
std::optional<Ticks> ToTicks(const DateTime& time);
// A decimal tick count; none unless the whole text is a moment of the calendar.
std::optional<Ticks> ParseTicks(std::string_view text);
// "2027-01-04T12:00:00Z"
std::optional<Ticks> ParseIsoTime(std::string_view text);
// Replaces yyyy, yy, MMMM, MM, M, dd, d, HH, hh, h, mm, ss and tt (AM or PM); the rest is copied.
std::string FormatDate(Ticks ticks, std::string_view pattern);

Ticks UtcNow();
Ticks LocalNow();

// Seconds of game time since start, and of the present frame. Both follow the time scale.
double Time();
double DeltaTime();
// The same in real time, which the time scale leaves alone.
double RealTime();
double RealDeltaTime();

double TimeScale();
void SetTimeScale(double scale);

}  // namespace engine
