// Reading a large document from outside: the sandbox's leaderboards file with many jackpot winners. The
// game's reader, with its depth limit, beside the library's plain parser, and beside a depth limit kept by a
// parse callback, the way not taken. Each should grow in proportion to the entries; "per_entry" shows whether
// it does.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "framework/core/Json.h"

namespace {

std::string Leaderboards(int entries) {
  std::string text = R"({"JackpotWinners": [)";
  for (int i = 0; i < entries; ++i) {
    if (i > 0) text += ',';
    text += fmt::format(R"({{"playerId": "player-{}", "playerName": "Winner number {}", "score": {}.5}})", i,
                        i, i % 5000);
  }
  return text + "]}";
}

template <class Read>
void ReadLeaderboards(benchmark::State& state, Read read) {
  const std::string text = Leaderboards(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bool read_whole = read(text);
    benchmark::DoNotOptimize(read_whole);
    if (!read_whole) state.SkipWithError("The document was not read");
  }
  state.counters["per_entry"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

bool Game(const std::string& text) { return Dervanto::ParseJson(text).has_value(); }

bool Plain(const std::string& text) {
  return !nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false).is_discarded();
}

bool WithCallback(const std::string& text) {
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    tooDeep = tooDeep || depth > 64;
    return !tooDeep;
  };
  const bool parsed = !nlohmann::json::parse(text, watchDepth, /*allow_exceptions=*/false).is_discarded();
  return parsed && !tooDeep;
}

void Configure(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("entries")->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(ReadLeaderboards, Game, Game)->Apply(Configure);
BENCHMARK_CAPTURE(ReadLeaderboards, Plain, Plain)->Apply(Configure);
BENCHMARK_CAPTURE(ReadLeaderboards, WithCallback, WithCallback)->Apply(Configure);

}  // namespace
