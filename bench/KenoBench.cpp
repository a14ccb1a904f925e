// Twenty-card keno, the heaviest of the modes.
#include "bench/GameBench.h"

namespace {

void FillTwentyCards(bench::Game& game) {
  game.StartInLobby();
  game.Enter("keno20card");
  game->Tap("TabALL");
  game->Tap("QuickPickAll");
}

// Rounds at the fastest speed in auto-spin, so that the frames that build a round are timed too.
// The aim is a p99_ms of at most 1; painted, at most 16.7 and a paint_vs_bare of at most 3.
void TwentyCardRound(benchmark::State& state, bench::Paint paint) {
  bench::Game game;
  FillTwentyCards(game);
  game->Tap("SpeedButton");
  const engine::Vec2 start = game->CenterOf("StartButton");
  game->Down(start);
  game->Wait(1.6);
  game->Up(start);
  game.TimeFrames(state, paint);
}
BENCHMARK_CAPTURE(TwentyCardRound, DrawList, bench::Paint::No)->Apply(bench::FrameByFrame);
BENCHMARK_CAPTURE(TwentyCardRound, Painted, bench::Paint::Yes)->Apply(bench::FrameByFrame);

// The release of the button and the frame after it. The aim is at most 16 ms.
void QuickPickTwentyCards(benchmark::State& state) {
  bench::Game game;
  FillTwentyCards(game);
  const engine::Vec2 button = game->CenterOf("QuickPickAll");
  for (auto _ : state) {
    game->Down(button);
    state.SetIterationTime(bench::Seconds([&] { game->Up(button); }));
  }
}
BENCHMARK(QuickPickTwentyCards)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

// The longest frame of the first visit in a session, with saved picks on every card. The aim is at most 16
// ms.
void OpenTwentyCards(benchmark::State& state) {
  bench::Game game;
  FillTwentyCards(game);
  for (auto _ : state) {
    game.StartInLobby();
    game->Tap("keno20card");
    double longest = 0;
    for (int frame = 0; frame < 60; ++frame)
      longest = std::max(longest, bench::Seconds([&] { game->Step(); }));
    if (!game->CanTap("Number1")) state.SkipWithError("The screen did not open");
    state.SetIterationTime(longest);
  }
}
BENCHMARK(OpenTwentyCards)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
