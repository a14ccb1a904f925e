// An example of starting the social network's client, and of stopping game time while one of its windows
// hides the game. No screen holds one, and it is not the object named "GameManager" that carries the game's
// states.
#pragma once

#include "platform/engine/Component.h"

class GameManager : public engine::Component {
 public:
  void Init();

 private:
  void Start() override { Init(); }
  static void InitCallback();
};
