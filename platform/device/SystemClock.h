// The machine's clock and time zone.
#pragma once

#include "platform/engine/Clock.h"

namespace device {

class SystemClock : public engine::Clock {
 public:
  engine::Ticks Utc() const override;
  engine::Ticks LocalOffset() const override;
};

}  // namespace device
