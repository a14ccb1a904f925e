// Picture files from the network and in the data folder.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/Dervanto.h"
#include "platform/ui/Sprite.h"

namespace Dervanto {

// None for bytes that are no picture.
Sprite DecodePicture(std::string_view bytes);
// As a PNG file of the data folder. False for a sprite without pixels, and, with a warning, when the file
// can't be written.
bool SavePicture(std::string_view file, const Sprite& picture);
// Where that file lies on the machine.
std::string PathInDataFolder(std::string_view file);

}  // namespace Dervanto
