// Frames of 100-hand video poker, played without a pause.
#include "bench/GameBench.h"
#include "framework/core/Coins.h"
#include "framework/core/Inventory.h"
#include "framework/core/Notifications.h"
#include "framework/ui/PSUIManager.h"
#include "games/videopoker/table/VideoPokerScene.h"
#include "platform/engine/Preferences.h"

namespace {

using namespace Dervanto;

// The argument is the deal speed: at 3 all hundred hands are drawn and paid in one frame.
void HundredHandDraw(benchmark::State& state) {
  bench::Game game;
  game.Start();
  const auto dismissDialogs = [&game] {
    while (!game->Dialogs().empty()) {
      PSUIManager::Instance()->CloseAllDialogs();
      game->Wait(2);
    }
  };
  dismissDialogs();
  PlayerInventory().SetValue("coin", 100'000'000);
  Prefs().SetInt("video_poker_deal_speed", static_cast<int>(state.range(0)));
  for (const char* name : {"PokerTab", "HandCounts/100", "JacksOrBetterVideoPoker"}) game->Tap(name);
  game->Wait(2);
  dismissDialogs();

  // The press is posted, so that its work falls into the frame that is timed.
  const Handle<VideoPokerScene> table = FindByType<VideoPokerScene>();
  int presses = 0;
  game.TimeFrames(state, bench::Paint::No, [&] {
    if (!table->dealButton->interactable) return;
    Post(GameNotifications::RaiseVideoPokerDealEvent);
    ++presses;
  });
  state.counters["rounds"] = presses / 2;
}
BENCHMARK(HundredHandDraw)->ArgName("speed")->Arg(2)->Arg(3)->Apply(bench::FrameByFrame);

}  // namespace
