// The description of the machine that the game runs on.
#pragma once

#include "platform/services/DeviceInfo.h"

namespace device {

class ThisMachine : public services::DeviceInfo {
 public:
  // The firmware's product name, or else the kind of processor.
  std::string Model() const override;
  std::string OperatingSystem() const override;
};

}  // namespace device
