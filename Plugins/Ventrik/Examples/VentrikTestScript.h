// An example of using the facade: start it once, then report events. No screen of the game holds one.
#pragma once

#include "Plugins/Ventrik/Ventrik.h"
#include "platform/engine/Component.h"

class VentrikTestScript : public engine::Component {
 public:
  // For a button.
  void LogLevelUp() { Ventrik::LogLevelUpPlayer(1); }

 private:
  void Start() override { Ventrik::Instance().Init("RobinSdkKey"); }
};
