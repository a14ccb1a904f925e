// Keno's plain controls. Each raises its event and leaves the rest to the screen.
#pragma once

#include "framework/core/Notifications.h"

namespace Dervanto {

class BetMaxButton : public Component {
 public:
  void OnClick() { GameNotifications::RaiseBetMaxEvent(); }
};

class EraseButton : public Component {
 public:
  void OnClick() { GameNotifications::RaiseEraseEvent(); }
};

class QuikPickButton : public Component {
 public:
  void OnClick() { GameNotifications::RaiseQuikPickEvent(); }
};

class HotColdButton : public Component {
 public:
  void OnMenuClick() { GameNotifications::RaiseHotColdMenuEvent(); }
};

}  // namespace Dervanto
