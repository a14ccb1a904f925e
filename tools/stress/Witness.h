// Runs a function in a copy of this process and listens to it, so that what it said outlives it however it
// ends.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tools {

using Tell = std::function<void(std::string_view line)>;

// `hear` runs in this process, for each line that `body` tells. An exception that leaves `body` is written to
// standard error and gives the status 1. The result is the exit status, or 128 plus the ending signal's
// number.
int Witness(const std::function<void(const Tell&)>& body, const Tell& hear);

// Ends this process if it is not called again in time, which turns a hang into a failure.
void ExpectProgress();

}  // namespace tools
