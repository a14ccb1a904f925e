// What makes a reward look like one, and tells the player what it is worth.
#pragma once

#include <cstdint>
#include <string>

#include "app/theme/Theme.h"
#include "framework/core/Dervanto.h"

namespace Dervanto {

// 250 coins give "$2.50".
std::string CashText(std::int64_t coins);
// "Worth $2.50 in play money"
std::string WorthText(std::int64_t coins);

// Slowly turning rays of light.
Object& AddRays(Object& parent, const Where& where);
// A picture that bobs in front of rays, among sparkles. The picture takes about half of the place.
Object& AddGlory(Object& parent, std::string art, const Where& where);

// A line that gives the worth in dollars of the number that the other label shows.
Label& AddWorth(Object& parent, Label& coins, const Where& where);
// Makes a label tick and swell while its number changes.
Label& TicksAsItCounts(Label& label);
// Plays the clip when the object first shows.
void SoundsOnShowing(Object& object, std::string clip);

// Puts a picture at a button's left and a small line under its text; gives the picture.
Object& AddPictureAndSubtitle(Button& button, std::string art, float pictureSize, std::string subtitle);

}  // namespace Dervanto
