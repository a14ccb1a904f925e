// The machine's clock and time zone, and its boot clock.
#pragma once

#include <string>

#include "platform/engine/Clock.h"

namespace device {

class SystemClock : public engine::Clock {
 public:
  SystemClock();
  engine::Ticks Utc() const override;
  engine::Ticks LocalOffset() const override;
  engine::Ticks SinceBoot() const override;
  std::string BootId() const override { return bootId_; }

 private:
  std::string bootId_;
};

}  // namespace device
