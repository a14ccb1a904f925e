/*
 * Drives the whole game for the benchmarks and times it frame by frame. Start builds the driver
 * that the other members reach the game through, so it or StartInLobby has to come first, and
 * Enter expects to begin in the lobby. TimeFrames then steps the game once per iteration and
 * reports the measured seconds itself, which is why its cases need the manual time that
 * FrameByFrame sets.
 */
#include "bench/GameBench.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "bench/BareCopies.h"
#include "framework/core/Coins.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/PSUIManager.h"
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
  // A second Start replaces the driver, while host and disk keep their storage, so what was saved
  // is there again.
  driver_.emplace(engine::Host{host.clock, disk ? disk->preferences() : host.preferences,
                               disk ? disk->files() : host.data, assets, host.audio, host.desktop, screenSize,
                               96, 1, log},
                  host.clock, start);
  driver_->Wait(3);
  return *driver_;
}

void Game::StartInLobby() {
  Start();
  CloseDialogs();
  Dervanto::CreditCoins(100'000'000);
  Dervanto::StoreTimeFromNow(Dervanto::kNextHourlyBonusTimeKey, 100'000);
}

void Game::CloseDialogs() {
  while (!driver_->Dialogs().empty()) {
    if (driver_->CanTap("SandboxSheet/Confirm")) driver_->Tap("SandboxSheet/Confirm");
    Dervanto::PSUIManager::Instance()->CloseAllDialogs();
    driver_->Wait(2);
  }
}

void Game::Enter(const std::string& screen) {
  if (screen == "Lobby") return;
  if (screen == "Home") {
    driver_->Tap("HomeButton");
  } else if (screen.starts_with("Poker")) {
    driver_->Tap("PokerTab");
    // std::size counts the closing null, so 6 - 1 = 5 characters are cut off: "Poker100" taps
    // "HandCounts/100".
    driver_->Tap("HandCounts/" + screen.substr(std::size("Poker") - 1));
    driver_->Tap("JacksOrBetterVideoPoker");
  } else {
    driver_->Tap("KenoTab");
    driver_->Tap(screen);
  }
  driver_->Wait(2);
  CloseDialogs();
  // A wrong screen ends the case here, before its frames could pass for the right one's.
  if (driver_->Screen() != screen) throw tools::DriverError(screen + " did not open");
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
      // The current frame is not in the list yet, so frames 0, 20, 40 and so on are sampled, 60 of
      // 1200. Both sums cover the same frames, and the time of the bare copies is not added to the
      // frame's.
      if (frames.size() % kFramesPerSample == 0) {
        sampledPainting += pixels;
        sampledBare += bare.SecondsFor(list);
      }
    }
    state.SetIterationTime(seconds);
    frames.push_back(seconds);
  }

  std::ranges::sort(frames);
  // Of 1200 sorted frames this is index 1188, with 11 after it.
  state.counters["p99_ms"] = 1000 * frames[frames.size() * 99 / 100];
  state.counters["worst_ms"] = 1000 * frames.back();
  if (paint == Paint::No) return;
  state.counters["paint_ms"] = 1000 * painting / frames.size();
  state.counters["paint_vs_bare"] = sampledPainting / sampledBare;
}

// The process id keeps runs at the same time apart. path is declared before data, which is built
// from it.
ScratchData::ScratchData()
    : path(std::filesystem::temp_directory_path() / fmt::format("tarsivo-bench-{}", getpid())), data(path) {}

ScratchData::~ScratchData() { std::filesystem::remove_all(path); }

void FrameByFrame(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace bench
