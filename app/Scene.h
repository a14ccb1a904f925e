// The places in the tree where the features of the game put their objects.
#pragma once

#include <string>

#include "framework/core/Dervanto.h"
#include "platform/engine/Template.h"

namespace Dervanto {

// Exists only while the game is being put together. Nothing in it wakes until all of it is built.
struct Scene {
  Object& managers;     // For the single managers: one child each.
  Object& gameManager;  // "GameManager", which carries every game state.
  Object& screens;
  Object& huds;     // Over the screens, under the dialogs.
  Object& overlay;  // Over everything, the dialogs and the loading screen included.

  // An inactive object that covers the window, in the units of a 1280x720 or 720x1280 stage.
  Object& AddScreen(std::string name) const;

  // Gives "GameManager" a state that shows that screen with that HUD.
  template <class State>
  State& AddState(Object& screen, Object& hud) const {
    auto& state = gameManager.Add<State>();
    state.SceneTemplate = screen;
    state.HudTemplate = hud;
    return state;
  }

  // Registers a dialog template that is also opened by the type of its content. Of two that carry a type, the
  // earlier is the one opened. Any other dialog needs only RegisterTemplate.
  Template AddCustomDialog(std::string name, Template::Builder build) const;
};

}  // namespace Dervanto
