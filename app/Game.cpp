#include "app/Game.h"

namespace app {

void StartGame() {}

}  // namespace app
