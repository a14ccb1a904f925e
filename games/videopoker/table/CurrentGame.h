// How the lobby tells the table what to load.
#pragma once

#include <string>

namespace Dervanto {

// The name of a variant's template; Jacks or Better until the player picks another.
std::string& currentVideoPokerGame();

}  // namespace Dervanto
