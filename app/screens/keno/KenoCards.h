// The templates of a keno card and of the control card. Each covers the table and holds only what is its own:
// the panels behind it are the screen's.
#pragma once

#include <vector>

#include "app/screens/keno/KenoLayout.h"
#include "app/screens/keno/KenoModes.h"
#include "games/keno/card/KenoPaytableSwitch.h"

namespace Dervanto {

// "CardA" and onwards, hidden.
KenoPaytableView& AddKenoCard(Object& table, const KenoMode& mode, const KenoLayout& layout, int index);
// "ControlCard", hidden. With four cards, the lower part of its child "Rows" is free.
KenoPaytableSwitch& AddControlCard(Object& table, const std::vector<Handle<KenoPaytableView>>& cards);

}  // namespace Dervanto
