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
