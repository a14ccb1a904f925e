/*
 * Keeps the stack of game states and passes control between them. A push exits the old top before
 * it enters the new one; a pop exits the top and enters again the state that it uncovers. The base
 * entry asks for the scene each time but runs Setup once.
 */
#include "framework/core/PSGameState.h"

#include "framework/core/PSScene.h"
#include "framework/core/Single.h"

namespace Dervanto {

void PSGameState::OnEnterState() {
  if (PSSceneManager* scenes = PSSceneManager::Instance()) scenes->SwitchScene(SceneTemplate, HudTemplate);
  if (_isSetup) return;
  Setup();
  _isSetup = true;
}

PSGameStateManager* PSGameStateManager::Instance() { return Single<PSGameStateManager>::Get(); }

void PSGameStateManager::OnCreate() { Single<PSGameStateManager>::Register(*this); }

PSGameState& PSGameStateManager::PushGameState(PSGameState& state) {
  // Runs before the push, so CurrentState() still gives the old state during its exit.
  if (PSGameState* current = CurrentState()) current->OnExitState();
  _gameStates.push_back(state);
  state.OnEnterState();
  return state;
}

void PSGameStateManager::PushDefaultGameState() {
  if (defaultGameState) {
    PushGameState(*defaultGameState);
  } else {
    LogWarning("No default game state was defined!");
  }
}

namespace {
struct WaitingRoundOpeners {
  std::vector<std::function<bool()>> openers;
};
}  // namespace

void RegisterWaitingRoundOpener(std::function<bool()> opener) {
  PerGame<WaitingRoundOpeners>().openers.push_back(std::move(opener));
}

void PSGameStateManager::PushStartingGameState() {
  // Openers are tried in order of registration, and the first that gives true ends the search.
  // None may register another from here, since that could move the vector under the loop.
  for (const auto& open : PerGame<WaitingRoundOpeners>().openers) {
    if (open()) return;
  }
  PushDefaultGameState();
}

PSGameState* PSGameStateManager::CurrentState() const {
  return _gameStates.empty() ? nullptr : _gameStates.back().Get();
}

PSGameState* PSGameStateManager::PopGameState() {
  PSGameState* popped = CurrentState();
  if (!popped) return nullptr;
  // Removed before its exit runs, so CurrentState() already gives the state beneath.
  _gameStates.pop_back();
  popped->OnExitState();
  if (!popped->isPersistent) {
    // It may be lower in the stack too, where it could never be entered again.
    std::erase(_gameStates, Handle<PSGameState>(popped));
    popped->Destroy();
  }
  if (PSGameState* current = CurrentState()) current->OnEnterState();
  return popped;
}

PSGameState* PSGameStateManager::PopGameState(const PSGameState& state) {
  return &state == CurrentState() ? PopGameState() : nullptr;
}

}  // namespace Dervanto
