// The typed side of analytics: one operation for each kind of event, as listed in Operations.def.
#pragma once

#include "Plugins/Ventrik/Core/Arguments.h"

namespace Kelmar {

class IVentrikAgent {
 public:
  virtual ~IVentrikAgent() = default;

#define OPERATION(name, facade, parameters) virtual void name parameters = 0;
#include "Plugins/Ventrik/Core/Operations.def"
};

}  // namespace Kelmar
