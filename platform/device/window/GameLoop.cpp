#include "platform/device/window/GameLoop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/device/window/Events.h"
#include "platform/engine/Quit.h"

namespace device {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr Clock::duration kFrame = 16'666'667ns;
constexpr Clock::duration kPausedPoll = 100ms;
// After a stall the game goes on from where it was, and doesn't skip what the player was about to see.
constexpr Clock::duration kLongestStep = 250ms;

// A signal handler can reach nothing but a global.
std::atomic<bool> signalled = false;

}  // namespace

void QuitOnSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { signalled = true; });
  std::signal(SIGPIPE, SIG_IGN);
}

void RunGameLoop(engine::Engine& game, Window& window, Speakers& speakers) {
  engine::DrawList list;
  Clock::time_point last = Clock::now(), due = last;
  while (!signalled && !engine::IsQuitRequested()) {
    const WindowNews news = PumpEvents(window, game);
    if (news.closed) return;
    if (news.needsPainting) window.Forget();
    speakers.SetPaused(game.IsPaused());

    const Clock::time_point now = Clock::now();
    if (game.IsPaused()) {
      game.Idle(std::chrono::duration<double>(now - last).count());
    } else {
      game.Step(std::chrono::duration<double>(std::min(now - last, kLongestStep)).count());
      engine::BuildDrawList(list);
      window.Show(list);
    }
    last = now;
    due = std::max(due + (game.IsPaused() ? kPausedPoll : kFrame), Clock::now());
    std::this_thread::sleep_until(due);
  }
}

}  // namespace device
