#include "tools/stress/WayBack.h"

#include <fmt/format.h>

#include <cmath>
#include <span>

#include "tools/driver/Inspect.h"
#include "tools/stress/Stress.h"

namespace tools {
namespace {

using namespace engine;

constexpr double kLongFrame = 0.1;
constexpr double kStepSeconds = 0.5;
// Ten free keno rounds in a row can't be cut short.
constexpr double kPatienceSeconds = 240;

// In the order in which they are tried. A screen's later ones end the round that holds its first back.
constexpr std::string_view kOutOfDialog[] = {"ClearSuspend", "Cancel", "Close", "Collect", "Ok", "Spin"};
constexpr std::string_view kOutOfScreen[] = {"CardRoomButton", "MenuButton", "DealButton", "StartButton",
                                             "Card1"};

bool PressFirstOf(Driver& driver, std::span<const std::string_view> names, const Object& within) {
  for (const std::string_view name : names) {
    for (const Object* object : ObjectsNamed(name)) {
      if (!object->IsWithin(within) || !ObstacleToPress(*object).empty()) continue;
      Press(driver, *object);
      return true;
    }
  }
  return false;
}

}  // namespace

void Idle(Driver& driver, double seconds) {
  driver.Step(static_cast<int>(std::lround(seconds / kLongFrame)), kLongFrame);
}

void Press(Driver& driver, const Object& control) {
  const Vec2 center = PixelRect(control).Center();
  driver.Down(center);
  driver.Up(center);
}

void ReturnToLobby(Driver& driver) {
  // Twice in a row, as one dialog may follow another after a moment.
  for (int step = 0, calmSteps = 0; calmSteps < 2; ++step) {
    if (step * kStepSeconds > kPatienceSeconds) {
      throw Failure(fmt::format("There is no way to the lobby from the screen '{}' with the dialogs [{}]",
                                driver.Screen(), fmt::join(driver.Dialogs(), ", ")));
    }
    const Object* dialog = TopDialog();
    const bool there = !dialog && driver.Screen() == "Lobby" && driver.CanTap("HomeButton");
    calmSteps = there ? calmSteps + 1 : 0;
    if (dialog) {
      PressFirstOf(driver, kOutOfDialog, *dialog);
    } else if (!there) {
      PressFirstOf(driver, kOutOfScreen, Root());
    }
    Idle(driver, kStepSeconds);
  }
}

}  // namespace tools
