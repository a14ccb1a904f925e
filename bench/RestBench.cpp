// What a window costs while nobody touches it.
#include "bench/GameBench.h"
#include "platform/device/paint/Painter.h"
#include "platform/device/paint/PatchCanvas.h"

namespace {

// Frames as the window runs them without a graphics card. repainted_frames and repainted_pixels are
// percentages, and 0 on a screen with nothing that glints or counts down.
void ScreenAtRest(benchmark::State& state, const std::string& screen) {
  bench::Game game;
  game.StartInLobby();
  game.Enter(screen);
  game->Wait(10);

  device::Painter painter(engine::AssetFolder());
  device::PatchCanvas canvas;
  device::Picture window(int(game.screenSize.x), int(game.screenSize.y));
  engine::DrawList list, shown;
  const auto frame = [&] {
    double pixels = 0;
    game->Step();
    engine::BuildDrawList(list);
    if (list == shown) return pixels;
    shown = list;
    canvas.Begin(window.View());
    painter.Paint(list, canvas);
    for (const device::Area& area : canvas.End()) pixels += area.Width() * area.Height();
    return pixels;
  };
  frame();

  double frames = 0, pixels = 0;
  for (auto _ : state) {
    double repainted = 0;
    state.SetIterationTime(bench::Seconds([&] { repainted = frame(); }));
    frames += repainted > 0;
    pixels += repainted;
  }
  state.counters["repainted_frames"] = {100 * frames, benchmark::Counter::kAvgIterations};
  state.counters["repainted_pixels"] = {100 * pixels / window.pixels.size(),
                                        benchmark::Counter::kAvgIterations};
}
BENCHMARK_CAPTURE(ScreenAtRest, Home, "Home")->Apply(bench::FrameByFrame);
BENCHMARK_CAPTURE(ScreenAtRest, Lobby, "Lobby")->Apply(bench::FrameByFrame);
BENCHMARK_CAPTURE(ScreenAtRest, TwentyCards, "keno20card")->Apply(bench::FrameByFrame);
BENCHMARK_CAPTURE(ScreenAtRest, HundredHands, "Poker100")->Apply(bench::FrameByFrame);

}  // namespace
