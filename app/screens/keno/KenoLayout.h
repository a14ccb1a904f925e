// Where things go on a keno screen. All of it lies on one table between the two bars, and is measured from
// that table's top left corner. Where the window gives the table more room, each part keeps its share of it.
#pragma once

#include "framework/core/Dervanto.h"
#include "platform/ui/Placement.h"

namespace Dervanto {

// A share of the parent, in fractions from its top left corner, less a gap between neighbours.
constexpr Placement Share(float left, float top, float width, float height, Vec2 gap = {}) {
  return {.anchorMin = {left, 1 - top - height}, .anchorMax = {left + width, 1 - top}, .size = -gap};
}

inline constexpr Where kKenoTable{Fill(16, 82, 16, 118), Fill(16, 80, 16, 224)};
inline constexpr Vec2 kKenoTraySize{122, 520};

// A rectangle on the table as it is at 1280x720, and at 720x1280.
constexpr Placement Wide(float left, float top, float width, float height) {
  return Share(left / 1248, top / 520, width / 1248, height / 520);
}
constexpr Placement Tall(float left, float top, float width, float height) {
  return Share(left / 688, top / 976, width / 688, height / 976);
}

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
  float noteHeight;  // The share of the pay rows taken by the note that stands in for them.
};

inline constexpr KenoLayout kSingleCardLayout{
    .infoPanel = {Wide(0, 0, 252, 520), Tall(0, 0, 572, 410)},
    .board = {Wide(266, 0, 846, 520), Tall(0, 422, 688, 554)},
    .tray = {Wide(1126, 0, 122, 520), Tall(582, 0, 106, 410)},
    .payRows = {Wide(12, 6, 228, 364), Tall(14, 8, 280, 390)},
    .marked = {Wide(16, 374, 130, 32), Tall(310, 186, 146, 44)},
    .hit = {Wide(146, 374, 90, 32), Tall(462, 186, 94, 44)},
    .bet = {Wide(16, 408, 74, 32), Tall(310, 234, 84, 44)},
    .credit = {Wide(90, 408, 146, 32), Tall(400, 234, 156, 44)},
    .win = {Wide(12, 446, 228, 62), Tall(308, 294, 250, 102)},
    .hotCold = {Wide(0, 0, 252, 370), Tall(0, 0, 300, 410)},
    .badge = {Wide(12, 300, 228, 68), Tall(308, 16, 250, 154)},
    .ballSize = 48,
    .noteHeight = 0.68f,
};

inline constexpr KenoLayout kMultiCardLayout{
    .infoPanel = {Wide(0, 56, 440, 464), Tall(0, 0, 582, 396)},
    .board = {Wide(452, 56, 662, 464), Tall(0, 514, 688, 462)},
    .tray = {Wide(1126, 0, 122, 520), Tall(590, 0, 98, 396)},
    .payRows = {Wide(176, 60, 252, 322), Tall(236, 4, 336, 294)},
    .marked = {Wide(16, 266, 148, 36), Tall(16, 190, 204, 36)},
    .hit = {Wide(16, 304, 148, 36), Tall(16, 228, 204, 36)},
    .bet = {Wide(16, 416, 170, 30), Tall(16, 348, 112, 36)},
    .credit = {Wide(194, 416, 230, 30), Tall(132, 348, 172, 36)},
    .win = {Wide(122, 450, 306, 58), Tall(400, 310, 172, 74)},
    .hotCold = {Wide(0, 56, 440, 330), Tall(0, 0, 582, 304)},
    .badge = {Wide(25, 112, 130, 130), Tall(53, 40, 130, 130)},
    .ballSize = 41,
    .noteHeight = 0.87f,
};

// What only the multi-card screens have.
inline constexpr Where kCardTabs{Wide(0, 0, 1114, 48), Tall(0, 406, 688, 98)};
inline constexpr Where kControlRows{Wide(8, 60, 424, 322), Tall(8, 4, 568, 298)};
inline constexpr Where kCardsPlayed{Wide(16, 386, 220, 30), Tall(16, 310, 180, 36)};
inline constexpr Where kTotalBet{Wide(244, 386, 180, 30), Tall(200, 310, 104, 36)};
inline constexpr Where kSelectedCard{Wide(12, 450, 102, 58), Tall(316, 310, 76, 74)};

}  // namespace Dervanto
