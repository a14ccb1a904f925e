// The description of the machine that the game runs on.
#pragma once

#include "platform/services/DeviceInfo.h"

namespace device {

class ThisMachine : public services::DeviceInfo {
 public:
  ThisMachine();

  // The firmware's product name, or else the kind of processor.
  std::string Model() const override;
  std::string OperatingSystem() const override;
  // Those of the user's locale; English where it groups no digits, as the "C" locale does not.
  services::NumberMarks Marks() const override { return marks_; }

 private:
  services::NumberMarks marks_;
};

}  // namespace device
