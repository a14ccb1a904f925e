#include "bench/GameBench.h"

#include <algorithm>

#include "bench/BareCopies.h"
#include "platform/device/paint/Painter.h"
#include "platform/device/storage/DiskFolder.h"

namespace bench {
namespace {

constexpr int kFrames = 1200;
constexpr int kFramesPerSample = 20;

}  // namespace

tools::Driver& Game::Start(const std::function<void()>& start) {
  static const device::DiskFolder assets = device::FindAssets();
  const auto log = [](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) engine::LogToStandardError(level, text);
  };
  driver_.emplace(engine::Host{host.clock, host.preferences, host.data, assets, host.audio, host.desktop,
                               screenSize, 96, 1, log},
                  host.clock, start);
  driver_->Wait(3);
  return *driver_;
}

void Game::TimeFrames(benchmark::State& state, Paint paint, const std::function<void()>& between) {
  device::Screenshots screen(engine::AssetFolder());
  BareCopies bare(engine::AssetFolder());
  engine::DrawList list;
  engine::BuildDrawList(list);
  if (paint == Paint::Yes) screen.Paint(list);

  std::vector<double> frames;
  double painting = 0, sampledPainting = 0, sampledBare = 0;
  for (auto _ : state) {
    if (between) between();
    double seconds = Seconds([&] {
      driver_->Step();
      engine::BuildDrawList(list);
    });
    if (paint == Paint::Yes) {
      const double pixels = Seconds([&] { screen.Paint(list); });
      seconds += pixels;
      painting += pixels;
      if (frames.size() % kFramesPerSample == 0) {
        sampledPainting += pixels;
        sampledBare += bare.SecondsFor(list);
      }
    }
    state.SetIterationTime(seconds);
    frames.push_back(seconds);
  }

  std::ranges::sort(frames);
  state.counters["p99_ms"] = 1000 * frames[frames.size() * 99 / 100];
  state.counters["worst_ms"] = 1000 * frames.back();
  if (paint == Paint::No) return;
  state.counters["paint_ms"] = 1000 * painting / frames.size();
  state.counters["paint_vs_bare"] = sampledPainting / sampledBare;
}

void FrameByFrame(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace bench
