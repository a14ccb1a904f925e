/*
 * Starts the social network client and reports its login state. Both successful paths end in
 * InitCallback, at once when the service is already initialised, otherwise through the guarded
 * callback. The other callback only switches the time scale between 0 and 1.
 */
#include "Plugins/Ventrik/Examples/GameManager.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/PerGame.h"
#include "platform/engine/Text.h"
#include "platform/services/SocialNetwork.h"

using namespace engine;
using services::SocialNetwork;

void GameManager::Init() {
  auto* network = Service<SocialNetwork>();
  if (!network) {
    LogError("There is no social network to initialise");
  } else if (network->IsInitialized()) {
    LogInfo("App Already Initialized");
    InitCallback();
  } else {
    LogInfo("Initialising the social network");
    // The second is not guarded: time must start again even if this component has gone meanwhile.
    network->Initialize(Guard(&InitCallback), [](bool isGameShown) { SetTimeScale(isGameShown ? 1 : 0); });
  }
}

// Looks the service up again without a null test, relying on Init having found one.
void GameManager::InitCallback() {
  LogInfo("Logged in to the social network: {}", FormatBool(Service<SocialNetwork>()->IsLoggedIn()));
}
