#include "platform/device/SystemClock.h"

#include <chrono>
#include <ctime>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

namespace device {
namespace {

// The kernel makes a new one at each boot.
std::string ReadBootId() {
  std::ifstream file("/proc/sys/kernel/random/boot_id");
  std::string id;
  return std::getline(file, id) ? id : std::string();
}

}  // namespace

// Where the kernel does not say which boot this is, each run counts as a boot of its own: a wait is then
// measured by the boot clock for as long as the game runs, and by the wall clock's rule across a restart.
SystemClock::SystemClock() : bootId_(ReadBootId()) {
  if (bootId_.empty()) bootId_ = fmt::format("run {} {}", getpid(), Utc());
}

engine::Ticks SystemClock::Utc() const {
  using Span = std::chrono::duration<engine::Ticks, std::ratio<1, engine::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return engine::kUnixEpochTicks + std::chrono::duration_cast<Span>(sinceEpoch).count();
}

engine::Ticks SystemClock::LocalOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff * engine::kTicksPerSecond;
}

// Unlike the monotonic clock, it goes on counting while the machine is suspended.
engine::Ticks SystemClock::SinceBoot() const {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec * engine::kTicksPerSecond + now.tv_nsec / 100;
}

}  // namespace device
