// Where things go on a video poker table. There are three plans: for one hand, for a few and for a crowd.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Placement.h"

namespace Dervanto {

// The table hand's own size, before a plan zooms it.
inline constexpr Vec2 kTableHandSize{824, 210};

// The placements are within the felt: the space between the HUD and the bar of buttons.
struct TableLayout {
  static const TableLayout& For(int hands);

  Vec2 barHeight;  // Landscape in x, portrait in y.
  Where tableHand;
  Where winTitle;
  Where flashingInfo;  // Clear of every card and read-out, which it flashes beside.
  Where bet;
  Where win;
  Where credits;
  Where advice;
  Placement portraitStyle;  // In landscape the style button is on the HUD.
  Where paytable;           // The left column, when there are two.
  Where rightPaytable = Fill();
  Where extraHands = Fill();
};

}  // namespace Dervanto
