// Runs the whole game without a window, on a simulated clock, and plays it through the real input path.
// tarsivo-drive, the tests and the benchmarks are all front ends of this class.
//
// Positions are pixels from the window's top left. A request that can't be met throws DriverError.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/ui/Sprite.h"

namespace device {
class Screenshots;
}

namespace tools {

struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A visible object that shows text or takes presses.
struct Widget {
  std::string name;
  std::string path;
  std::string text;
  engine::Rect rect;  // After clipping.
  bool tappable;      // A press at its centre would reach it and act.
};

class Driver {
 public:
  static constexpr double kFrame = 1.0 / 60;

  // Provides what the device serves, calls `start` and runs the first frame. `clock` is the host's.
  Driver(engine::Host host, engine::ManualClock& clock, const std::function<void()>& start = app::StartGame);
  // Quits the game in the ordinary way.
  ~Driver();

  // Time. While the game is paused both clocks go on and no frame runs, though a failed save is still
  // retried (Engine::Idle).

  void Step(int frames = 1, double secondsEach = kFrame);
  void Wait(double seconds);
  // Heard after each frame that runs, when the screen is as a player would see it, for a check that
  // watches every frame.
  std::function<void()> afterFrame;
  // Moves the wall clock alone, either way, without frames: the boot clock goes on as it was.
  void MoveClock(double seconds) { clock_.MoveWallClock(seconds); }

  // Input. Each pointer event is followed by one frame. A `name` may also be the end of a path, or some
  // of its steps, as in "SettingsDialog/Close".

  // Presses and releases on the topmost object of that name that can be pressed, after scrolling it into
  // view. The error says why there is none: absent, disabled, or covered by what.
  void Tap(std::string_view name);
  void Down(engine::Vec2 pixel);
  void Move(engine::Vec2 pixel);
  void Up(engine::Vec2 pixel);
  // Into the focused field.
  void Type(std::string_view text);

  // What the device would send.

  void Resize(int width, int height);
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }
  void OpenLink(const std::string& url);

  // Looking.

  // The name of the active screen object; empty when there is none.
  std::string Screen() const;
  // The template names of the open dialogs, lowest first, then "SandboxSheet" for each open sheet.
  std::vector<std::string> Dialogs() const;
  std::int64_t Coins() const;
  // In drawing order.
  std::vector<Widget> Widgets() const;
  // The topmost active object of that name, or none.
  engine::Object* Find(std::string_view name) const;
  // The text of that object's label, or else of the first label below it.
  std::string Text(std::string_view name) const;
  // Whether Tap would succeed. It may scroll a list.
  bool CanTap(std::string_view name);
  // The middle of what can be seen of that object.
  engine::Vec2 CenterOf(std::string_view name) const;

  std::vector<std::string> DialogTemplates() const;
  void OpenDialog(const std::string& templateName);

  engine::Bitmap Paint();
  void SaveShot(const std::string& pngFile);

 private:
  void SetPaused(bool paused);

  engine::ManualClock& clock_;
  engine::Engine engine_;
  std::unique_ptr<device::Screenshots> screenshots_;
};

}  // namespace tools
