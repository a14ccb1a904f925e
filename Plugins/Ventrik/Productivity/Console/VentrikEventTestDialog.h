// A debugging aid: fills a grid with a button for each public operation of a dispatcher of its own. A tap
// calls the operation with zeros, empty texts and empty dictionaries, and the event goes out like a real one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Plugins/Ventrik/Productivity/Console/EventCountInfo.h"
#include "platform/engine/Template.h"

namespace Kelmar {

class VentrikImpl;

class VentrikEventTestDialog : public engine::Component {
 public:
  std::map<std::string, EventCountInfo, std::less<>> eventMap;
  std::vector<EventCountInfo> eventList;

  engine::Template testButtonTemplate;  // Holds a button and a label.
  engine::Handle<engine::Object> gridArea;

 private:
  void Start() override;
  void MyAction();

  std::shared_ptr<VentrikImpl> dispatcher_;
};

}  // namespace Kelmar
