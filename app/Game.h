// Puts the game together.
#pragma once

namespace app {

// Provides the services, registers the templates and builds the scene in the running engine. The caller has
// already provided what the device serves: font metrics, the image codec, the keyring and HTTP.
void StartGame();

}  // namespace app
