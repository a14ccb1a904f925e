/*
 * Keeps three constant plans of a video poker table and picks one by the number of hands. Small
 * helpers turn distances from the felt's edges into placements, and the plans pair a landscape
 * placement with a portrait one.
 */
#include "app/screens/poker/TableLayout.h"

#include "app/screens/Stretch.h"

namespace Dervanto {
namespace {

// Measured from the middle of the felt's lower, or upper, edge.
constexpr Placement Low(float x, float y, float width, float height) {
  return At(x, y, width, height).From(kBottom);
}
constexpr Placement High(float x, float top, float width, float height) {
  // A placement's y is its middle, so the top edge is lowered by half the height: High(-175, 14,
  // 338, 212) gives y = -14 - 106 = -120.
  return At(x, -top - height / 2, width, height).From(kTop);
}
// Hand(120, 0.92f) is 210 * 0.92, about 193 tall, and so covers about 23 to 217 above the lower
// edge. The win title starts at 225.
constexpr Placement Hand(float y, float zoom) {
  return Low(0, y, kTableHandSize.x, kTableHandSize.y).Zoomed(zoom);
}
// As tall as the felt less its margins.
constexpr Placement Upright(float x, float width, float top, float bottom) {
  // With anchors at both edges the height is relative to the felt's. Margins of 5 and 265 give y =
  // 130 and a height of -270, that is, the felt less 270.
  return {kBottom, kTop, kCenter, {x, (bottom - top) / 2}, {width, -top - bottom}};
}

// The pay table's bottom margin follows what lies below it: in landscape the win title ends at 244
// + 19 = 263 and the margin is 265. Raise one and the other must follow.
constexpr TableLayout kOneHand{
    .barHeight = {104, 212},
    .tableHand = {Hand(120, 0.92f), Hand(212, 0.835f)},
    .winTitle = {Low(0, 244, 400, 38), Low(0, 358, 360, 48)},
    .flashingInfo = AcrossScreen(Low(-512, 218, 230, 48), Low(0, 426, 300, 48)),
    .bet = AcrossScreen(Low(-512, 54, 216, 44), Low(-250, 50, 180, 44)),
    .win = AcrossScreen(Low(-512, 140, 230, 60), Low(-12, 50, 250, 56)),
    .credits = AcrossScreen(Low(512, 54, 216, 44), Low(235, 50, 210, 44)),
    .advice = AcrossScreen(Low(540, 140, 150, 56), Low(279, 358, 130, 52)),
    .portraitStyle = Across(Low(-279, 358, 130, 52), 720),
    .paytable = AcrossScreen(Upright(0, 1088, 5, 265), Upright(0, 688, 20, 470)),
};

// In landscape the columns reach inwards to 490 - 138 = 352 from the middle, and the extra hands
// outwards to 348.
constexpr TableLayout kFewHands{
    .barHeight = {104, 212},
    .tableHand = {Hand(104, 0.8f), Hand(176, 0.835f)},
    .winTitle = {Low(0, 213, 380, 34), Low(0, 304, 360, 44)},
    .flashingInfo = AcrossScreen(Low(-490, 189, 260, 48), Low(0, 360, 300, 48)),
    .bet = AcrossScreen(Low(-490, 50, 260, 44), Low(-250, 36, 180, 44)),
    .win = AcrossScreen(Low(-490, 130, 260, 60), Low(-12, 36, 250, 56)),
    .credits = AcrossScreen(Low(490, 50, 260, 44), Low(235, 36, 210, 44)),
    .advice = AcrossScreen(Low(545, 130, 150, 56), Low(279, 304, 130, 48)),
    .portraitStyle = Across(Low(-279, 304, 130, 48), 720),
    .paytable = AcrossScreen(Upright(-490, 276, 16, 218), High(-175, 14, 338, 212)),
    .rightPaytable = AcrossScreen(Upright(490, 276, 16, 218), High(175, 14, 338, 212)),
    .extraHands = {Across(Upright(0, 696, 10, 232), 1280), Fill(10, 234, 10, 390)},
};

// The landscape info plate is 300 * 0.75 = 225 wide and covers 155.5 to 380.5, between the win
// title's end at 150 and the right pay table's start at 384.
constexpr TableLayout kCrowd{
    .barHeight = {72, 144},
    .tableHand = {Hand(72, 0.56f), Hand(118, 0.62f)},
    .winTitle = {Low(0, 151, 300, 28), Low(0, 213, 380, 38)},
    .flashingInfo = AcrossScreen(Low(268, 151, 300, 48).Zoomed(0.75f), Low(0, 262, 300, 48).Zoomed(0.85f)),
    .bet = AcrossScreen(Low(-306, 36, 136, 36), Low(-250, 22, 180, 38)),
    .win = AcrossScreen(Low(-308, 104, 128, 52), Low(-12, 22, 250, 42)),
    .credits = AcrossScreen(Low(306, 36, 136, 36), Low(235, 22, 210, 38)),
    .advice = AcrossScreen(Low(308, 104, 128, 48), Low(285, 213, 126, 44)),
    .portraitStyle = Across(Low(-285, 213, 126, 44), 720),
    .paytable = AcrossScreen(Low(-509, 84, 250, 162), High(-177, 8, 346, 170)),
    .rightPaytable = AcrossScreen(Low(509, 84, 250, 162), High(177, 8, 346, 170)),
    .extraHands = {Fill(8, 5, 8, 172), Fill(4, 182, 4, 288)},
};

}  // namespace

// One hand has its own plan, 2 to 10 share the second, and 11 or more take the third. The result
// refers to a constant, so a caller may keep it or compare its address.
const TableLayout& TableLayout::For(int hands) {
  return hands == 1 ? kOneHand : hands <= 10 ? kFewHands : kCrowd;
}

}  // namespace Dervanto
