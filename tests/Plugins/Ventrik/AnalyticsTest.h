// A bare engine with the three receiving services, which write down what they are sent:
//
//   name key="text" key=3 key=3L key=1.5f key=1.5 key=true key=null
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Plugins/Ventrik/Core/Arguments.h"
#include "tests/support/EngineTest.h"

namespace testing {

using Lines = std::vector<std::string>;

struct Inbox {
  bool ready = true;
  bool broken = false;  // Throws over every event; the social one over a user id too.
  std::optional<std::string> userId;
  Lines events;

  void Receive(std::string name, const services::EventParameters* parameters);
  Lines Take() { return std::exchange(events, {}); }
};

class AnalyticsTest : public EngineTest {
 protected:
  AnalyticsTest() { Configure(2); }

  // Starts afresh with all three services at that level, or with that settings asset.
  void Configure(int level);
  void Configure(const std::string& asset);

  Inbox social;  // Its names are followed by the value to sum, in brackets.
  Inbox online;
  Inbox attribution;
  bool implicitPurchaseLogging = false;
  bool advertiserTracking = false;

 private:
  struct Social;
  struct Online;
  struct Installs;
};

}  // namespace testing
