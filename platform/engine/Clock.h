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

// The wall clock, which the player may set to anything, and the boot clock, which no one can set: it counts
// the time since the machine started, suspend included, and starts again only with a new boot.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Ticks Utc() const = 0;
  // Local time minus UTC, now.
  virtual Ticks LocalOffset() const = 0;
  // The boot clock's reading: never less than it was earlier in the same boot.
  virtual Ticks SinceBoot() const = 0;
  // Tells one boot of the machine from every other; empty when the machine does not say, and then the boot
  // clock's readings can't be compared from one run to the next.
  virtual std::string BootId() const = 0;
};

// A clock that moves only when told to.
class ManualClock : public Clock {
 public:
  explicit ManualClock(Ticks start) : now(start) {}
  Ticks Utc() const override { return now; }
  Ticks LocalOffset() const override { return localOffset; }
  Ticks SinceBoot() const override { return sinceBoot; }
  std::string BootId() const override { return bootId; }
  // Time passing moves both clocks. A move back can only be the wall clock set back, since the boot clock
  // never runs backwards. Both stop at the ends of the calendar.
  void Advance(double seconds);
  // The wall clock alone, either way: what a player who sets the clock does.
  void MoveWallClock(double seconds);
  // The machine starts again: another boot id, and the boot clock from nought.
  void NewBoot();

  Ticks now;
  Ticks localOffset = 0;
  Ticks sinceBoot = 0;
  std::string bootId = "boot 1";
  int boots = 1;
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
// The host clock's boot clock and boot id.
Ticks SinceBoot();
std::string BootId();

// Seconds of game time since start, and of the present frame. Both follow the time scale.
double Time();
double DeltaTime();
// The same in real time, which the time scale leaves alone.
double RealTime();
double RealDeltaTime();

double TimeScale();
void SetTimeScale(double scale);

}  // namespace engine
