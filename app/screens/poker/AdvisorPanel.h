// The hold advisor's panel. It lies over the pay table and leaves the table's own cards free to be held.
#pragma once

#include "games/videopoker/views/PokerTrainerView.h"

namespace Dervanto {

// It starts hidden.
VideoPoker::PokerTrainerView& AddAdvisorPanel(Object& screen);

}  // namespace Dervanto
