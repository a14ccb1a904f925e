/*
 * Sends the player back to the lobby, raising the return flag only when a state manager exists to
 * take the request.
 */
#include "games/videopoker/lobby/VideoPokerStates.h"

#include "framework/core/PSApplication.h"

namespace Dervanto {

void ReturnToLobby() {
  if (!PSGameStateManager::Instance()) return;
  GoToState<VideoPokerMenuState>();
  PSApplication::transitionFromGameScreen() = true;
}

}  // namespace Dervanto
