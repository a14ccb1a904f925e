// Reading a stored deadline, as the timer buttons do in every frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/GameBench.h"
#include "framework/core/StoredValues.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MemoryHost.h"

namespace {

using namespace Dervanto;

constexpr int kReads = 1000;
constexpr std::int64_t kInterval = 7200;

// Each iteration reads the hourly bonus's time left kReads times while nothing in the store changes, then as
// often right after another key changed, which is the most that a read can cost. The changes are timed on
// their own as well, and taken off. rest_ns and changed_ns are for one read; changed_vs_rest is their ratio.
void ReadDeadline(benchmark::State& state) {
  MemoryHost host;
  const Engine game(host.AsHost());
  StoreTimeFromNow(kNextHourlyBonusTimeKey, 3600);
  std::int64_t left = 0, change = 0;
  const auto changeAnother = [&] { Prefs().SetInt("other", static_cast<int>(++change % 1000)); };
  double rest = 0, changed = 0, changes = 0;
  for (auto _ : state) {
    rest += bench::Seconds([&] {
      for (int i = 0; i < kReads; ++i) left += SecondsUntilDeadline(kNextHourlyBonusTimeKey, kInterval);
    });
    changed += bench::Seconds([&] {
      for (int i = 0; i < kReads; ++i) {
        changeAnother();
        left += SecondsUntilDeadline(kNextHourlyBonusTimeKey, kInterval);
      }
    });
    changes += bench::Seconds([&] {
      for (int i = 0; i < kReads; ++i) changeAnother();
    });
  }
  benchmark::DoNotOptimize(left);
  const double reads = static_cast<double>(state.iterations()) * kReads;
  state.counters["rest_ns"] = 1e9 * rest / reads;
  state.counters["changed_ns"] = 1e9 * (changed - changes) / reads;
  state.counters["changed_vs_rest"] = (changed - changes) / rest;
}
BENCHMARK(ReadDeadline)->Iterations(2000)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
  std::ranges::nth_element(values, values.begin() + values.size() / 2);
  return values[values.size() / 2];
}

// A lobby frame at rest, without painting, in which its bonus buttons read their deadlines. Every other
// frame follows a change to another key, which has each deadline's records parsed again. rest_us and
// changed_us are the medians of the two kinds, and changed_vs_rest their ratio.
void LobbyFrameAtRest(benchmark::State& state) {
  bench::Game game;
  game.StartInLobby();
  game->Wait(10);
  engine::DrawList list;
  std::vector<double> rest, changed;
  int change = 0;
  for (auto _ : state) {
    const bool touch = rest.size() > changed.size();
    if (touch) Prefs().SetInt("bench_change", ++change);
    const double seconds = bench::Seconds([&] {
      game->Step();
      engine::BuildDrawList(list);
    });
    state.SetIterationTime(seconds);
    (touch ? changed : rest).push_back(seconds);
  }
  state.counters["rest_us"] = 1e6 * Median(rest);
  state.counters["changed_us"] = 1e6 * Median(changed);
  state.counters["changed_vs_rest"] = Median(changed) / Median(rest);
}
BENCHMARK(LobbyFrameAtRest)->Apply(bench::FrameByFrame);

}  // namespace
