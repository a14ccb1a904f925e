// Cards on the screen: single ones, the table's slots and the extra hands.
#pragma once

#include <string>

#include "games/videopoker/table/VideoPokerScene.h"
#include "platform/ui/Ui.h"

namespace Dervanto {

CardView& AddCardView(Object& parent, const Placement& where, CardScale scale = CardScale::Full);
// A hidden gold frame around a full-size card, with a word on its lower edge.
Object& AddCardMark(Object& slot, std::string name, std::string word);

// The five slots "Card0" to "Card4", with their marks.
void BuildTableHand(Object& hand, VideoPokerScene& table);
// Gives the table its extra hands' template, and lays them out in `area` as large as it allows.
void BuildExtraHands(Object& area, VideoPokerScene& table);

}  // namespace Dervanto
