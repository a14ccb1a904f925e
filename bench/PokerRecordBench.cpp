// What the record of a 100-hand round costs once DRAW has stored every hand's draw in it: its size, and the
// time of the commit that stores it against the round's two others, the charge and the pay. The game plays on
// the memory store; each of its commits is also made, and timed, on a real store on the disk that holds the
// same keys.
#include "bench/GameBench.h"
#include "games/videopoker/table/VideoPokerScene.h"
#include "platform/engine/Preferences.h"

namespace {

using namespace Dervanto;

constexpr char kRecordKey[] = "video_poker_waiting_round";

enum Commit { kCharge, kDraw, kPay, kCommits };

// No card is held, so that every hand draws five: the largest record that a round can store.
void HundredHandRecord(benchmark::State& state) {
  bench::Game game;
  game.StartInLobby();
  Prefs().SetInt("video_poker_deal_speed", 3);
  game.Enter("Poker100");
  const Handle<VideoPokerScene> table = FindByType<VideoPokerScene>();

  bench::ScratchData scratch;
  engine::PreferenceBackend& disk = scratch.data.preferences();
  engine::PreferenceChanges everything;
  for (const auto& [key, value] : game.host.preferences.stored) everything.emplace(key, value);
  disk.Commit(everything);

  double seconds[kCommits] = {};
  int commits[kCommits] = {}, others = 0;
  std::size_t dealtBytes = 0, drawnBytes = 0;
  game.host.preferences.onCommit = [&](const engine::PreferenceChanges& changes) {
    const auto record = changes.find(kRecordKey);
    if (record == changes.end()) return void(++others);
    const Commit commit = !record->second ? kPay : changes.contains("currency_lowBits") ? kCharge : kDraw;
    if (commit != kPay) {
      (commit == kDraw ? drawnBytes : dealtBytes) = std::get<std::string>(*record->second).size();
    }
    seconds[commit] += bench::Seconds([&] { disk.Commit(changes); });
    ++commits[commit];
  };
  const auto press = [&] {
    game->Tap("DealButton");
    while (!table->dealButton->interactable) game->Step();
  };

  for (auto _ : state) {
    press();  // The deal.
    press();  // The draw, and the pay.
  }
  game.host.preferences.onCommit = nullptr;

  const auto mean = [&](Commit commit) { return seconds[commit] / std::max(commits[commit], 1); };
  state.counters["record_bytes"] = static_cast<double>(drawnBytes);
  state.counters["record_bytes_before_draw"] = static_cast<double>(dealtBytes);
  state.counters["draw_commit_ms"] = mean(kDraw) * 1e3;
  state.counters["charge_commit_ms"] = mean(kCharge) * 1e3;
  state.counters["pay_commit_ms"] = mean(kPay) * 1e3;
  state.counters["draw_vs_others"] = mean(kDraw) / ((mean(kCharge) + mean(kPay)) / 2);
  state.counters["commits_per_round"] =
      static_cast<double>(commits[kCharge] + commits[kDraw] + commits[kPay] + others) /
      std::max(commits[kCharge], 1);
}
BENCHMARK(HundredHandRecord)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
