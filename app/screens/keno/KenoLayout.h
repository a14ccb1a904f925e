// Where things go on a keno screen. All of it lies on one fixed-size table between the two bars, and is
// measured from that table's top left corner.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Placement.h"

namespace Dervanto {

constexpr Placement FromCorner(float left, float top, float width, float height) {
  return At(left + width / 2, -top - height / 2, width, height).From(kTopLeft);
}

// A share of the parent, in fractions from its top left corner, less a gap between neighbours.
constexpr Placement Share(float left, float top, float width, float height, Vec2 gap = {}) {
  return {.anchorMin = {left, 1 - top - height}, .anchorMax = {left + width, 1 - top}, .size = -gap};
}

inline constexpr Where kKenoTable{At(0, 18, 1248, 520), At(0, 72, 688, 976)};
inline constexpr Vec2 kKenoTraySize{122, 520};

struct KenoLayout {
  Where infoPanel;
  Where board;
  Where tray;
  Where payRows;
  Where marked;
  Where hit;
  Where bet;
  Where credit;
  Where win;
  Where hotCold;
  Where badge;  // With one card, the mode's rule; with several, the card's ball.
  float ballSize;
};

// The tray keeps its shape, and is zoomed to the height at hand.
constexpr Placement TrayAtRight(float height) {
  return At(0, 0, kKenoTraySize.x, kKenoTraySize.y)
      .From(kTopRight)
      .Pivot(kTopRight)
      .Zoomed(height / kKenoTraySize.y);
}

inline constexpr KenoLayout kSingleCardLayout{
    .infoPanel = {FromCorner(0, 0, 252, 520), FromCorner(0, 0, 580, 410)},
    .board = {FromCorner(266, 0, 846, 520), FromCorner(0, 422, 688, 554)},
    .tray = {TrayAtRight(520), TrayAtRight(410)},
    .payRows = {FromCorner(12, 6, 228, 364), FromCorner(14, 8, 280, 390)},
    .marked = {FromCorner(16, 374, 130, 32), FromCorner(316, 186, 146, 44)},
    .hit = {FromCorner(146, 374, 90, 32), FromCorner(462, 186, 100, 44)},
    .bet = {FromCorner(16, 408, 74, 32), FromCorner(316, 234, 84, 44)},
    .credit = {FromCorner(90, 408, 146, 32), FromCorner(400, 234, 162, 44)},
    .win = {FromCorner(12, 446, 228, 62), FromCorner(312, 294, 254, 102)},
    .hotCold = {FromCorner(0, 0, 252, 370), FromCorner(0, 0, 304, 410)},
    .badge = {FromCorner(12, 300, 228, 68), FromCorner(312, 16, 254, 154)},
    .ballSize = 48,
};

inline constexpr KenoLayout kMultiCardLayout{
    .infoPanel = {FromCorner(0, 56, 440, 464), FromCorner(0, 0, 584, 396)},
    .board = {FromCorner(452, 56, 662, 464), FromCorner(0, 514, 688, 462)},
    .tray = {TrayAtRight(520), TrayAtRight(396)},
    .payRows = {FromCorner(176, 60, 252, 322), FromCorner(236, 4, 336, 294)},
    .marked = {FromCorner(16, 266, 148, 36), FromCorner(16, 190, 204, 36)},
    .hit = {FromCorner(16, 304, 148, 36), FromCorner(16, 228, 204, 36)},
    .bet = {FromCorner(16, 416, 170, 30), FromCorner(16, 348, 112, 36)},
    .credit = {FromCorner(194, 416, 230, 30), FromCorner(132, 348, 172, 36)},
    .win = {FromCorner(122, 450, 306, 58), FromCorner(400, 310, 172, 74)},
    .hotCold = {FromCorner(0, 56, 440, 330), FromCorner(0, 0, 584, 304)},
    .badge = {FromCorner(25, 112, 130, 130), FromCorner(53, 40, 130, 130)},
    .ballSize = 41,
};

// What only the multi-card screens have.
inline constexpr Where kCardTabs{FromCorner(0, 0, 1114, 48), FromCorner(0, 406, 688, 98)};
inline constexpr Where kControlRows{FromCorner(8, 60, 424, 322), FromCorner(8, 4, 568, 298)};
inline constexpr Where kCardsPlayed{FromCorner(16, 386, 220, 30), FromCorner(16, 310, 180, 36)};
inline constexpr Where kTotalBet{FromCorner(244, 386, 180, 30), FromCorner(200, 310, 104, 36)};
inline constexpr Where kSelectedCard{FromCorner(12, 450, 102, 58), FromCorner(316, 310, 76, 74)};

}  // namespace Dervanto
