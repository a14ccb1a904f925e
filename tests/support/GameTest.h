// A fixture that plays the whole game through the driver, with storage in memory and the real assets.
//
//   TEST_F(SettingsTest, MusicStaysOffAfterARestart) {
//     host.preferences.stored["session"] = std::int64_t{5};  // Storage may be prepared first.
//     Start();
//     Tap("Settings");
//     ...
//
// What the driver can't do, such as tapping a covered button, ends the test with the reason.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/MemoryHost.h"
#include "platform/services/CredentialStore.h"
#include "tests/support/LogWatch.h"
#include "tools/driver/Driver.h"

namespace testing {

class GameTest : public Test {
 protected:
  using Names = std::vector<std::string>;

  GameTest();

  // Starts the game, after quitting one that runs, and lets it run for `seconds`.
  void Start(double seconds = 3);
  void Restart(double seconds = 3) { Start(seconds); }
  void Quit() { driver_.reset(); }
  // Ends the game as a kill would: storage keeps what was flushed, and nothing that quitting would write.
  void Kill();
  // Override it to provide a service or register a template before the first frame.
  virtual void StartGame() { app::StartGame(); }
  tools::Driver& driver();

  void Step(int frames = 1) { driver().Step(frames); }
  void Wait(double seconds) { driver().Wait(seconds); }
  // Runs frames until the condition holds, and ends the test if it doesn't within `seconds`.
  void WaitUntil(const std::function<bool()>& condition, double seconds = 30);
  // Works between runs as well. Time passing, which moves the boot clock too; back, the wall clock set back.
  void MoveClock(double seconds) { host.clock.Advance(seconds); }
  // The wall clock alone, either way, as a player sets it.
  void SetClock(double seconds) { host.clock.MoveWallClock(seconds); }

  void Tap(std::string_view name) { driver().Tap(name); }
  // Taps, then gives a dialog or a screen the time to come or go.
  void TapAndWait(std::string_view name, double seconds = 1.5);
  void Down(engine::Vec2 pixel) { driver().Down(pixel); }
  void Move(engine::Vec2 pixel) { driver().Move(pixel); }
  void Up(engine::Vec2 pixel) { driver().Up(pixel); }
  void Type(std::string_view text) { driver().Type(text); }
  void Resize(int width, int height) { driver().Resize(width, height); }
  void Pause() { driver().Pause(); }
  void Resume() { driver().Resume(); }
  void OpenLink(const std::string& url) { driver().OpenLink(url); }
  // Opens a dialog by its template's name and waits for it to settle.
  void Open(const std::string& templateName);
  // Leaves each open dialog, such as those of start-up, by its "Close", "Collect" or "Cancel".
  void CloseDialogs();

  // Makes every commit of host.preferences fail, as a full disk or a folder without rights would, until
  // MendSaves. The game's log of each failure is expected.
  void FailSaves(engine::SaveProblem problem = engine::SaveProblem::NoSpace);
  void MendSaves() { host.preferences.onCommit = nullptr; }

  // Replaces the coin balance, and saves it.
  void SetBalance(std::int64_t coins);

  std::string Screen() { return driver().Screen(); }
  Names Dialogs() { return driver().Dialogs(); }
  std::int64_t Coins() { return driver().Coins(); }
  std::string Text(std::string_view name) { return driver().Text(name); }
  // Whether there is an active object of that name.
  bool Has(std::string_view name) { return driver().Find(name) != nullptr; }
  bool CanTap(std::string_view name) { return driver().CanTap(name); }
  // Whether any visible label contains the text.
  bool Shows(std::string_view text);
  engine::Vec2 CenterOf(std::string_view name) { return driver().CenterOf(name); }
  // Whether an analytics event so far contains the text.
  bool Reported(std::string_view text);
  // What the game has asked to open.
  const Names& Links() const { return host.desktop.urls; }

  LogWatch log;
  engine::MemoryHost host;  // Its preferences, data folder and clock last through restarts.
  // What the game stores in from its next start: host.preferences, unless a test gives it a store of its own.
  engine::PreferenceBackend* storage = &host.preferences;
  engine::Vec2 screenSize{1280, 720};  // These three are read at each start.
  std::uint64_t seed = 1;
  bool greetsAtStart =
      false;  // Whether the welcome gift and the start-up offer appear, and the gift is owed.
  // Lasts through restarts, as the keyring does.
  std::shared_ptr<services::CredentialStore> secrets = std::make_shared<services::MemoryCredentialStore>();

 private:
  std::optional<tools::Driver> driver_;
};

}  // namespace testing
