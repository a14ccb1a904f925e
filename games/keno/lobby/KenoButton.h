// Launches keno modes from the lobby, in the regular or the high-roller room.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/Dervanto.h"
#include "platform/ui/Controls.h"

namespace Dervanto {

// Pushes the state of the mode by its game name, as a launch button does. Any name but those of the other
// five modes gives twenty cards.
void LaunchKenoMode(std::string_view gameName);

class KenoButton : public Component {
 public:
  static constexpr std::int64_t kHighRollerBet = 500;

  Handle<Image> background;       // Takes the room's colour.
  Handle<Toggle> highRollerRoom;  // For PlayKenoInChosenRoom.

  void PlayKeno(std::string_view gameName) { LaunchKenoMode(gameName); }
  // Raises a lower bet per credit to the room's minimum, and remembers it until the game quits.
  void PlayKenoHighRoller(std::string_view gameName);
  // Gives the remembered bet back, once.
  void PlayKenoLowRoller(std::string_view gameName);
  void PlayKenoInChosenRoom(std::string_view gameName);

  void SetHighRollerBackgroundColor() { background->color = {0.6f, 0, 0, 1}; }
  void SetLowRollerBackgroundColor() { background->color = Color::Black(); }
};

}  // namespace Dervanto
