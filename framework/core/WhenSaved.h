// An outcome is shown only once it is stored. Whatever decides one (a draw, a pick, a wheel's wedge) is
// written in a batch, and what shows it waits here: at once when the batch's flush stored everything, or
// else until a later flush succeeds, which the store's failure notice retries. Should the game end first,
// nothing was shown that storage lacks.
#pragma once

#include <functional>

#include "framework/core/Dervanto.h"

namespace Dervanto {

// Runs `then` inside this call when nothing waits to be stored, or else on the first frame after it has
// been. What a setter left for a later flush is flushed first rather than waited for, unless the store fails.
// Dies with `owner`.
void WhenSaved(Component& owner, std::function<void()> then);

}  // namespace Dervanto
