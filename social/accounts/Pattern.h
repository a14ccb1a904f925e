// Regular expressions over what the player types.
#pragma once

#include <string_view>

namespace Dervanto {

// Whether the whole text matches. "\w" may stand only inside brackets, and is any Unicode letter, non-spacing
// mark, decimal digit or connector. False for a text that is not UTF-8, or that takes too much work to match.
bool MatchesPattern(std::string_view pattern, std::string_view text);

}  // namespace Dervanto
