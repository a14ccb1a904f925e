// The look of keno balls.
#pragma once

#include <string>

#include "app/theme/Theme.h"
#include "framework/core/Dervanto.h"

namespace Dervanto {

// Each card of a multi-card mode has its own colour, which goes with its letter.
Color CardColor(int card);
inline std::string CardLetter(int card) { return std::string(1, static_cast<char>('A' + card)); }
// A ball of that colour with a white centre.
Sprite ColoredBall(Color color);

// A ball with a text on it; gives the text, whose object's parent is the ball.
Label& AddBall(Object& parent, std::string name, Sprite ball, std::string text, const Where& where);

}  // namespace Dervanto
