// The errors that the analytics package raises, beside the standard argument errors.
#pragma once

#include <stdexcept>
#include <string>

namespace Kelmar {

struct NotImplementedError : std::logic_error {
  explicit NotImplementedError(const std::string& operation)
      : logic_error(operation + " is not implemented") {}
};

struct NullReferenceError : std::logic_error {
  NullReferenceError() : logic_error("An argument that the event needs is absent") {}
};

}  // namespace Kelmar
