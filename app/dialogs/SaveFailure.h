// The notice that covers the game while it can't be saved.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

// `notice` goes over everything else; `watch` is an object that stays active.
void BuildSaveFailureNotice(Object& notice, Object& watch);

}  // namespace Dervanto
