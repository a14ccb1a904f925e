// The whole game, with short ways to a player's history and to the sandbox's video.
#pragma once

#include "framework/core/Coins.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/StoredValues.h"
#include "platform/ui/Controls.h"
#include "tests/support/GameTest.h"

namespace Dervanto {

class BonusTest : public testing::GameTest {
 protected:
  static constexpr double kHour = 3600;
  static constexpr double kDay = 24 * kHour;
  static constexpr std::int64_t kStartingCoins = 2000;

  // In the lobby, on that visit and that many days after the first.
  void StartVisit(int session, int days = 0) {
    Start();
    Prefs().SetInt("session", session - 1);
    MoveClock(days * kDay);
    Restart();
  }

  // Ends the run as a kill would, between two frames: the next start finds only what had been flushed.
  void KillAndStart(double seconds = 3) {
    const PreferenceMap flushed = host.preferences.stored;
    Quit();
    host.preferences.stored = flushed;
    Start(seconds);
  }

  // Stores, in the running game, a timer's end that many seconds from now.
  void StoreDeadline(std::string_view key, double seconds) {
    StoreTimeFromNow(key, static_cast<std::int64_t>(seconds));
    Prefs().Flush();
  }

  // Presses the button, sits through the video that it starts and leaves the sheet.
  void WatchVideo(std::string_view button) {
    TapAndWait(button, 5.5);
    TapAndWait("Confirm");
  }

  // A real tap, then a second press that reaches the button's handlers although it may be closing or hidden.
  void PressTwice(std::string_view name) {
    const Signal<> press = driver().Find(name)->Get<Button>()->onClick;
    Tap(name);
    press.Emit();
  }

  // Fails the test if from now on the mark or the balance is stored without the other.
  void ExpectStoredTogether(std::string mark) {
    host.preferences.onCommit = [mark](const PreferenceChanges& changes) {
      EXPECT_EQ(changes.contains(mark), changes.contains("currency_lowBits")) << mark;
    };
  }
};

}  // namespace Dervanto
