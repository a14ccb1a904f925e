// How fast the driver plays the whole game.
#include "bench/GameBench.h"

namespace {

void DriverWaitsInTheLobby(benchmark::State& state) {
  bench::Game game;
  game.Start();
  for (auto _ : state) game->Wait(1);
  state.counters["simulated_seconds"] = benchmark::Counter(state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(DriverWaitsInTheLobby)->Unit(benchmark::kMillisecond);

}  // namespace
