// Marks an object as a hand of cards. It holds no data and does nothing.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

class PokerHand : public Component {};

}  // namespace Dervanto
