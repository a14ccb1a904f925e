// The player's picture and name, and the buttons of the social network, for any screen or dialog.
#pragma once

#include "app/theme/Theme.h"
#include "framework/core/Dervanto.h"

namespace Dervanto {

// "Avatar": the profile picture, following each login and logout.
Image& AddAvatar(Object& parent, const Where& where);
// Makes a label show the display name and follow its changes.
Label& ShowsDisplayName(Label& label);

// Makes a button the way to the gifts, with a badge at its corner that counts those waiting.
Button& OpensGifts(Button& button);
// Makes a button log in and then close its dialog.
Button& LogsIn(Button& button);
// Makes a button share the game's link.
Button& SharesGame(Button& button);

}  // namespace Dervanto
