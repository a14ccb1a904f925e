// A flush of two keys, and its ratio to a bare SQLite commit of the same rows.
#include <sqlite3.h>

#include "bench/GameBench.h"
#include "platform/device/Owned.h"

namespace {

class BareStore {
 public:
  explicit BareStore(const std::string& file) {
    sqlite3* opened = nullptr;
    sqlite3_open(file.c_str(), &opened);
    database_.reset(opened);
    sqlite3_exec(
        opened,
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('low', 0), ('high', 0)",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(opened, "UPDATE prefs SET value = ?1 WHERE key IN ('low', 'high')", -1, &update,
                       nullptr);
    update_.reset(update);
  }

  bool Commit(int value) {
    sqlite3_bind_int(update_.get(), 1, value);
    sqlite3_step(update_.get());
    return sqlite3_reset(update_.get()) == SQLITE_OK;
  }

 private:
  device::Owned<sqlite3, sqlite3_close> database_;
  device::Owned<sqlite3_stmt, sqlite3_finalize> update_;
};

void FlushTwoKeys(benchmark::State& state) {
  bench::ScratchData scratch;
  engine::Preferences preferences(scratch.data.preferences());
  BareStore bare(scratch.path + "/bare.db");
  double ours = 0, theirs = 0;
  int value = 0;
  for (auto _ : state) {
    const double seconds = bench::Seconds([&] {
      preferences.SetInt("low", ++value);
      preferences.SetInt("high", value);
      preferences.Flush();
    });
    state.SetIterationTime(seconds);
    ours += seconds;
    theirs += bench::Seconds([&] {
      if (!bare.Commit(value)) state.SkipWithError("The bare commit failed");
    });
  }
  state.counters["vs_bare"] = ours / theirs;
}
BENCHMARK(FlushTwoKeys)->Iterations(20000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The commits of the store that one whole round makes, from its charge to its pay, for a game reached from
// the lobby through `screen`. The aim is one for the charge and one for the pay, and in video poker one more
// for the draw, which is stored before it shows. `play` plays one round.
void FlushesPerRound(benchmark::State& state, const std::string& screen, void (*play)(bench::Game&)) {
  bench::Game game;
  game.StartInLobby();
  game.Enter(screen);
  int commits = 0, rounds = 0;
  game.host.preferences.onCommit = [&](const engine::PreferenceChanges&) { ++commits; };
  play(game);  // The first round may save settings that it changed; it is not counted.
  commits = 0;
  for (auto _ : state) {
    play(game);
    ++rounds;
  }
  state.counters["flushes_per_round"] = static_cast<double>(commits) / rounds;
}

void PlayPoker(bench::Game& game) {
  game->Tap("DealButton");
  game->Wait(2);
  game->Tap("DealButton");
  game->Wait(3);
}

void PlayKeno(bench::Game& game) {
  if (!game->CanTap("StartButton")) game->Tap("QuickPick");
  game->Tap("StartButton");
  game->Wait(8);
}

void KenoRound(benchmark::State& state) { FlushesPerRound(state, "keno", PlayKeno); }
BENCHMARK(KenoRound)->Name("FlushesPerRound/keno")->Iterations(20);

void PokerRound(benchmark::State& state) { FlushesPerRound(state, "Poker1", PlayPoker); }
BENCHMARK(PokerRound)->Name("FlushesPerRound/Poker1")->Iterations(20);

}  // namespace
