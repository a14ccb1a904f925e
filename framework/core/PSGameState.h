// Game states. Each names a screen and a HUD; all of them, and their manager, are on the object
// "GameManager".
#pragma once

#include <functional>
#include <vector>

#include "framework/core/Dervanto.h"
#include "framework/core/Notifications.h"

namespace Dervanto {

class PSGameState : public Component {
 public:
  Handle<Object> HudTemplate;
  Handle<Object> SceneTemplate;  // Carries a PSScene.
  bool isPersistent = false;     // Outlives being popped.
  bool guiTouchSwallow = true;

  // Once, on the first entry, after the switch of screens has been asked for.
  virtual void Setup() {}
  virtual void OnEnterState();
  virtual void OnExitState() {}

 private:
  bool _isSetup = false;
};

// A state that raises an event with true when it is entered and with false when it is left:
//
//   class KenoState : public AnnouncedState<EngineNotifications::RaiseKenoState> {};
template <void (*Raise)(bool)>
class AnnouncedState : public PSGameState {
 public:
  void OnEnterState() override {
    Raise(true);
    PSGameState::OnEnterState();
  }
  void OnExitState() override { Raise(false); }
};

class MainState : public AnnouncedState<EngineNotifications::RaiseMainState> {};
class MainMenuState : public AnnouncedState<EngineNotifications::RaiseMainMenuState> {};
class GameLoadingState : public AnnouncedState<EngineNotifications::RaiseGameLoadingState> {};

// A stack of states, whose top is the current one.
class PSGameStateManager : public Component {
 public:
  // The first that was created, or none.
  static PSGameStateManager* Instance();

  Handle<PSGameState> defaultGameState;

  // Leaves the current state and enters this one, even if it is in the stack already.
  PSGameState& PushGameState(PSGameState& state);
  // Adds a new state to the manager's object and pushes it.
  template <class State>
  State& PushGameState() {
    return static_cast<State&>(PushGameState(object().Add<State>()));
  }
  void PushDefaultGameState();
  // What the game starts in: the table of a round that an earlier run left waiting, if a game has one, and
  // else the default state.
  void PushStartingGameState();
  PSGameState* CurrentState() const;

  // Gives the state that was left, which lasts to the end of the frame; none for an empty stack.
  PSGameState* PopGameState();
  // Only if it is the current state.
  PSGameState* PopGameState(const PSGameState& state);

 private:
  void OnCreate() override;

  std::vector<Handle<PSGameState>> _gameStates;
};

// A game that can leave a round waiting from one run to the next registers, before the first frame, how to
// reach its table: the opener pushes the states that lead there and gives true, or gives false when no round
// of that game waits.
void RegisterWaitingRoundOpener(std::function<bool()> opener);

// Pushes the state of that kind that "GameManager" carries. Logs an error and gives none when there is none.
template <class State>
State* GoToState() {
  PSGameStateManager* manager = PSGameStateManager::Instance();
  Object* holder = Find("GameManager");
  State* state = holder ? holder->Get<State>() : nullptr;
  if (!manager || !state) {
    LogError("Cannot change the game state: \"GameManager\" needs a PSGameStateManager and the wanted state");
    return nullptr;
  }
  manager->PushGameState(*state);
  return state;
}

}  // namespace Dervanto
