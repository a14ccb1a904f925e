// Something about the machine keeps the game from starting.
#pragma once

#include <stdexcept>

namespace device {

// Its text is one line for the user that says what is wrong and what to do.
struct DeviceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace device
