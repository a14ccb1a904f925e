// The look of the level-up, the achievements and their toast.
#pragma once

#include "framework/core/Dervanto.h"

namespace Dervanto {

void BuildLevelUpDialog(Object& root);
void BuildAchievementsDialog(Object& root);
// Slides out from under the top bar, and neither dims the game nor takes its input.
void BuildAchievementToastDialog(Object& root);

}  // namespace Dervanto
