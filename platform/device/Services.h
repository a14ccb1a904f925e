// The services that come from the machine and need no window.
#pragma once

namespace device {

// Gives the running game its font metrics and its image codec.
void ProvideServices();

}  // namespace device
