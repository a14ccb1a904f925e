// A base for a typed service that wants only a few events: whatever it does not override is not sent.
#pragma once

#include "Plugins/Ventrik/Core/IVentrikAgent.h"

namespace Kelmar {

class DecliningAgent : public IVentrikAgent {
 public:
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define OPERATION(name, facade, parameters) \
  void name parameters override { Decline(); }
#include "Plugins/Ventrik/Core/Operations.def"
#pragma GCC diagnostic pop

 protected:
  void Decline() { lastEventSent = false; }

  bool lastEventSent = true;
};

}  // namespace Kelmar
