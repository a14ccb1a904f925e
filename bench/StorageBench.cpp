// A flush of two keys, and its ratio to a bare SQLite commit of the same rows.
#include <sqlite3.h>

#include "bench/GameBench.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/PSUIManager.h"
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

namespace {

// The commits that one reward or purchase makes, from the tap that takes it until it has been shown. The aim
// is one: the coins go with whatever marks them given or paid. `ready` makes it available again and is not
// counted; `take` is counted.
void CommitsOfOne(benchmark::State& state, void (*ready)(bench::Game&), void (*take)(bench::Game&)) {
  bench::Game game;
  game.StartInLobby();
  bool counting = false;
  int commits = 0, taken = 0;
  game.host.preferences.onCommit = [&](const engine::PreferenceChanges&) { commits += counting; };
  for (auto _ : state) {
    ready(game);
    counting = true;
    take(game);
    counting = false;
    ++taken;
    Dervanto::PSUIManager::Instance()->CloseAllDialogs();
    game->Wait(1);
  }
  state.counters["commits"] = static_cast<double>(commits) / taken;
}

void ChoosePackage(bench::Game& game) {
  game->Tap("BuyCoins");
  game->Wait(1.5);
  game->Tap("Package0");
  game->Wait(1);
}
void ConfirmPurchase(bench::Game& game) {
  game->Tap("Confirm");
  game->Wait(2);
}
void Purchase(benchmark::State& state) { CommitsOfOne(state, ChoosePackage, ConfirmPurchase); }
BENCHMARK(Purchase)->Name("CommitsOfOne/purchase")->Iterations(10);

void HourlyBonusDue(bench::Game& game) {
  Dervanto::StoreTimeFromNow(Dervanto::kNextHourlyBonusTimeKey, 0);
  engine::Prefs().Flush();
  game->Wait(1);
}
void CollectHourlyBonus(bench::Game& game) {
  game->Tap("HourlyBonus");
  game->Wait(4);
}
void HourlyCollect(benchmark::State& state) { CommitsOfOne(state, HourlyBonusDue, CollectHourlyBonus); }
BENCHMARK(HourlyCollect)->Name("CommitsOfOne/hourly_collect")->Iterations(10);

}  // namespace
