#include "platform/device/window/GameLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/device/storage/DiskFolder.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Quit.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

// The real loop, in real time, on a window that shows nothing.
class GameLoopTest : public testing::EngineTest {
 protected:
  GameLoopTest() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    window.emplace("Test", ScreenSize(), assets);
    speakers.emplace(assets);
  }

  device::DiskFolder assets = device::FindAssets();
  std::optional<device::Window> window;
  std::optional<device::Speakers> speakers;
};

// What a minimized game could not save is stored once the disk takes it, before the player comes back, so
// that a power cut meanwhile loses nothing.
TEST_F(GameLoopTest, AMinimizedGameRetriesAFailedSave) {
  int attempts = 0;
  host.preferences.onCommit = [&](const PreferenceChanges&) {
    // The save, the pause's flush, and then the first retry while paused, which the disk takes.
    if (++attempts < 3) throw SaveError(SaveProblem::NoSpace, "database or disk is full");
    RequestQuit();
  };
  log.Allow("Could not save the preferences");
  Prefs().SetInt("coins", 5);
  ASSERT_FALSE(Prefs().Flush());

  SDL_Event minimized{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
  SDL_PushEvent(&minimized);
  // Should no retry come, the window is closed rather than the test left hanging.
  std::jthread watchdog([](const std::stop_token& stop) {
    for (int tenth = 0; tenth < 100 && !stop.stop_requested(); ++tenth) std::this_thread::sleep_for(100ms);
    if (stop.stop_requested()) return;
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  const auto started = std::chrono::steady_clock::now();
  device::RunGameLoop(*game, *window, *speakers);
  watchdog.request_stop();

  EXPECT_TRUE(game->IsPaused());
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(host.preferences.stored.at("coins"), PreferenceValue(std::int64_t{5}));
  EXPECT_GE(std::chrono::steady_clock::now() - started, 2900ms) << "a retry every few seconds, not each poll";
}

}  // namespace
