// The services that come from the machine and need no window.
#pragma once

namespace device {

// Gives the running game its font metrics, its image codec and the description of the machine.
void ProvideServices();

}  // namespace device
