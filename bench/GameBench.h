// Runs the whole game for a benchmark, and times its frames.
//
//   void HundredHandDraw(benchmark::State& state) {
//     bench::Game game;
//     game.StartInLobby();
//     game.Enter("Poker100");
//     game.TimeFrames(state, bench::Paint::Yes, [&] { if (idle) game->Tap("DealButton"); });
//   }
//   BENCHMARK(HundredHandDraw)->Apply(bench::FrameByFrame);
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "platform/device/storage/DataDirectory.h"
#include "platform/engine/MemoryHost.h"
#include "platform/ui/DrawList.h"
#include "tools/driver/Driver.h"

namespace bench {

enum class Paint { No, Yes };

// Storage is in memory unless `disk` is set, the assets are the real ones, and the log shows only errors.
class Game {
 public:
  // Starts the game, or another scene, and lets it run for three seconds.
  tools::Driver& Start(const std::function<void()>& start = app::StartGame);
  // Starts the game with coins to spare, and nothing in the way.
  void StartInLobby();
  void CloseDialogs();
  // Goes from the lobby to a screen, named as the driver names it.
  void Enter(const std::string& screen);
  tools::Driver* operator->() { return &driver_.value(); }

  // Each iteration is one frame: update, layout, draw list and, if asked, pixels. `between` is not timed.
  // The counters are p99_ms and worst_ms. With pixels there are also paint_ms, and paint_vs_bare: its ratio
  // to plain SDL copies of the same textures, over a sample of the frames.
  void TimeFrames(benchmark::State& state, Paint paint, const std::function<void()>& between = {});

  engine::MemoryHost host;  // Its storage may be prepared before the start.
  device::DataDirectory* disk = nullptr;
  engine::Vec2 screenSize{1280, 720};

 private:
  std::optional<tools::Driver> driver_;
};

// A data folder on the disk that is removed afterwards.
struct ScratchData {
  ScratchData();
  ~ScratchData();

  std::string path;
  device::DataDirectory data;
};

// The settings for a case that calls TimeFrames: twenty seconds of play, in milliseconds a frame.
void FrameByFrame(benchmark::internal::Benchmark* benchmark);

template <class Work>
double Seconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
