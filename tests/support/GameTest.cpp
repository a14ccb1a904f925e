/*
 * Runs the game in a driver over storage that outlives it, so each Start carries on from what the
 * last run stored. The other helpers act on that driver and count time in game frames, not real
 * seconds. Misuse and waits that run out throw a DriverError, which ends the test.
 */
#include "tests/support/GameTest.h"

#include <algorithm>

#include "framework/core/Coins.h"
#include "framework/core/PSPlayer.h"
#include "platform/device/storage/DiskFolder.h"
#include "platform/engine/PerGame.h"
#include "rewards/ads/AdManager.h"
#include "rewards/bonuses/WelcomeDialog.h"

namespace testing {

// Every start reports its first events before the analytics services are ready.
GameTest::GameTest() { log.Allow("initialized. QUEUEING"); }

void GameTest::Start(double seconds) {
  static const device::DiskFolder assets = device::FindAssets();
  // Quitting first lets the old run write its last state before the new one reads the storage.
  Quit();
  driver_.emplace(engine::Host{.clock = host.clock,
                               .preferences = *storage,
                               .data = host.data,
                               .assets = assets,
                               .audio = host.audio,
                               .desktop = host.desktop,
                               .screenSize = screenSize,
                               .seed = seed,
                               .log = log.Sink()},
                  host.clock, [this] {
                    engine::Provide(secrets);
                    StartGame();
                  });
  // Done before the frames of the Wait below, so that tests begin without these dialogs unless
  // they ask for them.
  if (auto* ads = engine::FindByType<Dervanto::AdManager>(); ads && !greetsAtStart) {
    ads->welcomeDialog = ads->firstTimeOfferDialog = {};
    // A first session owes the gift before any dialog opens; without its dialog it is withdrawn.
    if (const auto gift = Dervanto::FindDebtOfThisRun(Dervanto::kWelcomeGiftDebt)) {
      const engine::Preferences::Batch batch(engine::Prefs());
      Dervanto::ForgetDebt(batch, *gift);
    }
  }
  Wait(seconds);
}

void GameTest::FailSaves(engine::SaveProblem problem) {
  // This takes the single onCommit slot: a hook the test had set there is lost, and MendSaves
  // doesn't bring it back.
  host.preferences.onCommit = [problem](const engine::PreferenceChanges&) {
    throw engine::SaveError(problem, problem == engine::SaveProblem::NoSpace
                                         ? "database or disk is full"
                                         : "attempt to write a readonly database");
  };
  log.Allow("Could not save the preferences");
}

// Quit may still write, so both stores are copied before it and put back after it. A store that a
// test supplied through `storage` isn't covered.
void GameTest::Kill() {
  const engine::PreferenceMap flushed = host.preferences.stored;
  const auto files = host.data.files;
  Quit();
  host.preferences.stored = flushed;
  host.data.files = files;
}

tools::Driver& GameTest::driver() {
  if (!driver_) throw tools::DriverError("The game is not running: call Start first");
  return *driver_;
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is checked before the first frame, so one that already holds costs no time.
  for (double waited = 0; !condition(); waited += tools::Driver::kFrame) {
    if (waited > seconds) throw tools::DriverError(fmt::format("Still waiting after {} s", seconds));
    Step();
  }
}

void GameTest::TapAndWait(std::string_view name, double seconds) {
  Tap(name);
  Wait(seconds);
}

void GameTest::Open(const std::string& templateName) {
  driver().OpenDialog(templateName);
  Wait(1.5);
}

void GameTest::CloseDialogs() {
  // In order of preference: a dialog with both "Close" and "Collect" is closed without collecting.
  const Names waysOut{"Cancel", "Close", "Collect"};
  for (int tries = 0; !Dialogs().empty(); ++tries) {
    // A round without a button to tap counts too, as a dialog may still be moving, so the limit is
    // 20 rounds of 1.5 s, or 30 s of game time.
    if (tries == 20) throw tools::DriverError("There is no way out of " + Dialogs().back());
    const auto wayOut = std::ranges::find_if(waysOut, [&](const std::string& name) { return CanTap(name); });
    if (wayOut != waysOut.end()) Tap(*wayOut);
    Wait(1.5);
  }
}

bool GameTest::Shows(std::string_view text) {
  return std::ranges::any_of(
      driver().Widgets(), [&](const tools::Widget& widget) { return widget.text.find(text) != text.npos; });
}

bool GameTest::Reported(std::string_view text) {
  return host.data.Read("events.jsonl").value_or("").find(text) != std::string::npos;
}

void GameTest::SetBalance(std::int64_t coins) {
  Dervanto::PlayerInventory().SetValue("coin", coins);
  Dervanto::PSPlayer::Instance().Save();
}

}  // namespace testing
