// A placeholder for a service that the game does not report to. It is no adapter, and the factory never
// builds it.
#pragma once

#include "platform/engine/Component.h"

class PlayfabAnalyticsAdapter : public engine::Component {
 public:
  bool isInitialized = false;

  bool IsInitialized() const { return isInitialized; }
};
