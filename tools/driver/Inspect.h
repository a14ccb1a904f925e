// Reads the running game's tree as a player sees it.
#pragma once

#include <string_view>
#include <vector>

#include "tools/driver/Driver.h"

namespace tools {

// The active objects that a name or a partial path stands for, topmost first.
std::vector<engine::Object*> ObjectsNamed(std::string_view name);
std::vector<Widget> VisibleWidgets();
// The active objects from `top` down that take presses, whether or not a press could reach them now.
std::vector<engine::Object*> ControlsWithin(engine::Object& top);
// The topmost sandbox sheet, or else the topmost dialog; none when the screen is bare.
engine::Object* TopDialog();

// What can be seen of the object, in pixels from the top left.
engine::Rect PixelRect(const engine::Object& object);
// Why a press at the object's centre would not make it act; empty when it would.
std::string ObstacleToPress(const engine::Object& object);
// Scrolls each list that holds the object.
void Reveal(const engine::Object& object);

}  // namespace tools
