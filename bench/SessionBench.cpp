// A long session of the whole game with no window: its memory, and how fast the driver plays it.
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "bench/GameBench.h"

namespace {

constexpr int kRounds = 10'000;
constexpr int kRoundsPerVisit = 10;
constexpr auto kScreens =
    std::to_array<const char*>({"keno", "Poker1", "keno4x", "Poker3", "keno4card", "Poker5", "keno20card",
                                "Poker10", "kenoBonus", "Poker25", "kenoPower", "Poker50", "Poker100"});

double ResidentMegabytes() {
  double size = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> size >> residentPages;
  return residentPages * static_cast<double>(getpagesize()) / 1e6;
}

void TapWhenReady(bench::Game& game, const char* button) {
  for (int tries = 0; tries < 1000 && !game->CanTap(button); ++tries) {
    game->Wait(0.25);
    game.CloseDialogs();
  }
  game->Tap(button);
  game->Wait(0.25);
}

// From the lobby to a screen, some rounds there, and back.
void Visit(bench::Game& game, const std::string& screen) {
  const bool poker = screen.starts_with("Poker");
  game.Enter(screen);
  if (!poker) game->Tap(game->CanTap("QuickPickAll") ? "QuickPickAll" : "QuickPick");
  for (int round = 0; round < kRoundsPerVisit; ++round) {
    if (poker) TapWhenReady(game, "DealButton");
    TapWhenReady(game, poker ? "DealButton" : "StartButton");
  }
  while (game->Screen() != "Lobby") TapWhenReady(game, "MenuButton");
  game->Wait(2);
  game.CloseDialogs();
}

// The aims: resident_mb at most 100, growth_mb at most 5 and simulated_seconds at least 200 a second. Growth
// counts from when each screen has been seen once.
void TenThousandRounds(benchmark::State& state) {
  malloc_trim(0);  // What earlier cases have freed is not this one's.
  bench::ScratchData scratch;
  bench::Game game;
  game.disk = &scratch.data;
  game.StartInLobby();
  for (const char* screen : kScreens) Visit(game, screen);

  const double memoryBefore = ResidentMegabytes(), timeBefore = engine::RealTime();
  std::size_t visit = 0;
  for (auto _ : state) Visit(game, kScreens[visit++ % kScreens.size()]);
  state.counters["resident_mb"] = ResidentMegabytes();
  state.counters["growth_mb"] = ResidentMegabytes() - memoryBefore;
  state.counters["simulated_seconds"] = {engine::RealTime() - timeBefore, benchmark::Counter::kIsRate};
}
BENCHMARK(TenThousandRounds)
    ->Iterations(kRounds / kRoundsPerVisit)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
