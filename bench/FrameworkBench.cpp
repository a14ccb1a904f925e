// Start-up, and the cost of raising an event.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "framework/core/Notifications.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MemoryHost.h"

namespace {
thread_local std::size_t allocations = 0;
}

// Counts the allocations of the whole program. Not inlined, or the compiler sees free() paired with new.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using namespace Dervanto;
namespace fs = std::filesystem;

struct Readout : Component {
  void OnResourceChanged(const std::string&, const std::string&, std::int64_t amount, std::int64_t) {
    shown = amount;
  }
  std::int64_t shown = 0;
};

void RaiseEvent(benchmark::State& state) {
  MemoryHost host;
  const Engine game(host.AsHost());
  for (int i = 0; i < state.range(0); ++i) {
    EngineNotifications::ResourceChanged().Subscribe(Root().Add<Readout>(), &Readout::OnResourceChanged);
  }
  const std::string inventory, item = "piggy_bank_coins";
  std::size_t made = 0;
  for (auto _ : state) {
    const std::size_t before = allocations;
    EngineNotifications::RaiseResourceChanged(inventory, item, 150, 50);
    made += allocations - before;
  }
  state.counters["allocations"] = made;
  if (made > 0) state.SkipWithError("Raising an event allocated memory");
}
BENCHMARK(RaiseEvent)->ArgName("subscribers")->Arg(1)->Arg(8);

// A new player's run of the driver, up to its answer to a first "shot". That is an upper bound: it includes a
// shell and the writing of a PNG file. The aim is 300 ms.
void StartToFirstPaintedFrame(benchmark::State& state) {
  std::string folder = fs::temp_directory_path() / "tarsivo-start-XXXXXX";
  if (!mkdtemp(folder.data())) return state.SkipWithError("Cannot make a temporary folder");
  // Through the environment, so that the shell reads nothing into the paths.
  setenv("BENCH_FOLDER", folder.c_str(), 1);
  setenv("BENCH_DRIVER", fs::read_symlink("/proc/self/exe").replace_filename("tarsivo-drive").c_str(), 1);
  const char* command =
      R"(echo "shot $BENCH_FOLDER/first.png" | "$BENCH_DRIVER" --data-dir "$BENCH_FOLDER/data" 2>/dev/null)";

  for (auto _ : state) {
    fs::remove_all(fs::path(folder) / "data");
    const auto start = std::chrono::steady_clock::now();
    FILE* driver = popen(command, "r");
    char answer[256] = "";
    const bool answered = driver && std::fgets(answer, sizeof answer, driver);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (driver) pclose(driver);
    if (!answered || !std::string_view(answer).starts_with(R"({"ok":true)")) {
      state.SkipWithError("No frame was painted: is tarsivo-drive built?");
      break;
    }
  }
  fs::remove_all(folder);
}
BENCHMARK(StartToFirstPaintedFrame)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
