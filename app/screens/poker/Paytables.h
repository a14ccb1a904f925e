// The two forms of the video poker pay table.
#pragma once

#include "app/screens/poker/TableLayout.h"
#include "games/videopoker/views/VideoPokerPaytableView.h"

namespace Dervanto {

// The grid for one hand, and the two counting columns for more.
VideoPokerPaytableView& AddPaytable(Object& felt, const TableLayout& layout, int hands);

}  // namespace Dervanto
