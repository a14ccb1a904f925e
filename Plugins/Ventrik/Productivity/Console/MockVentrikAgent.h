// A placeholder with an event vocabulary of its own, which the verifier takes as its catalogue. It is no
// IVentrikAgent, and each of its operations throws NotImplementedError.
#pragma once

#include "Plugins/Ventrik/Core/Arguments.h"
#include "Plugins/Ventrik/Core/Errors.h"

namespace Kelmar {

class MockVentrikAgent final {
 public:
  static constexpr std::string_view kOperationNames[] = {
#define MOCK(name, parameters) #name,
#include "Plugins/Ventrik/Productivity/Console/MockOperations.def"
  };

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define MOCK(name, parameters) \
  void name parameters { throw NotImplementedError(#name); }
#include "Plugins/Ventrik/Productivity/Console/MockOperations.def"
#pragma GCC diagnostic pop
};

}  // namespace Kelmar
