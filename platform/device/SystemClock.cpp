#include "platform/device/SystemClock.h"

#include <chrono>
#include <ctime>

namespace device {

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

}  // namespace device
