// Frames of 100-hand video poker, played without a pause.
#include "bench/GameBench.h"
#include "framework/core/Notifications.h"
#include "games/videopoker/table/VideoPokerScene.h"
#include "platform/engine/Preferences.h"

namespace {

using namespace Dervanto;

// The argument is the deal speed: at 3 all hundred hands are drawn and paid in one frame. Painted, the aim is
// a p99_ms of at most 16.7 and a paint_vs_bare of at most 3.
void HundredHandDraw(benchmark::State& state, bench::Paint paint) {
  bench::Game game;
  game.StartInLobby();
  Prefs().SetInt("video_poker_deal_speed", static_cast<int>(state.range(0)));
  game.Enter("Poker100");

  // The press is posted, so that its work falls into the frame that is timed.
  const Handle<VideoPokerScene> table = FindByType<VideoPokerScene>();
  int presses = 0;
  game.TimeFrames(state, paint, [&] {
    if (!table->dealButton->interactable) return;
    Post(GameNotifications::RaiseVideoPokerDealEvent);
    ++presses;
  });
  state.counters["rounds"] = presses / 2;
}

void AtEachSpeed(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("speed")->DenseRange(1, 3)->Apply(bench::FrameByFrame);
}
BENCHMARK_CAPTURE(HundredHandDraw, DrawList, bench::Paint::No)->Apply(AtEachSpeed);
BENCHMARK_CAPTURE(HundredHandDraw, Painted, bench::Paint::Yes)->Apply(AtEachSpeed);

}  // namespace
