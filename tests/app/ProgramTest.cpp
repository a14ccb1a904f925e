// The real programs, as processes.
#include <chrono>
#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "framework/core/PSPlayer.h"
#include "framework/core/StoredValues.h"
#include "platform/device/SdlImageCodec.h"
#include "platform/device/SystemClock.h"
#include "platform/device/storage/DataDirectory.h"
#include "tests/support/DragAndDrop.h"
#include "tests/support/GameTest.h"
#include "tests/support/Process.h"
#include "tests/support/WindowManager.h"

namespace {

using namespace engine;
using namespace testing;
using Words = std::vector<std::string>;

TEST(ProgramTest, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
  const ScratchFolder folder;
  const std::string game = BuiltProgram("tarsivo"), stray = folder / "bin/tarsivo";
  std::filesystem::create_directory(folder / "bin");
  std::filesystem::copy_file(game, stray);
  std::ofstream(folder / "file") << "in the way";
  const device::DataDirectory taken(folder / "taken");

  const std::pair<Words, std::string> cases[] = {
      {{game, "--data-dir", folder / "data"}, "no display"},
      {{game, "--fullscreen"}, "Unknown option '--fullscreen'"},
      {{game, "--size", "0x720"}, "--size needs WxH"},
      {{game, "--data-dir"}, "--data-dir needs DIR"},
      {{game, "--data-dir", "--size=9x9"}, "--data-dir needs DIR"},
      {{game, "--data-dir", folder / "file/data"}, "can't be written"},
      {{game, "--data-dir=" + folder / "taken"}, "Another game"},
      {{stray, "--data-dir", folder / "data"}, "asset folder"},
  };
  for (auto [command, complaint] : cases) {
    command.insert(command.begin(),
                   {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"});
    Process program(command);
    const int status = program.Wait();
    const std::string errors = program.Errors();
    EXPECT_TRUE(status == 1 || status == 2) << complaint;
    EXPECT_NE(errors.find(complaint), errors.npos) << errors;
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
  }
}

TEST(ProgramTest, TheDriverAnswersEveryLineAndRepeatsItselfForASeed) {
  const ScratchFolder folder;
  const Words bad{"",
                  "dance",
                  "wait",
                  "wait -1",
                  "wait nan",
                  "resize 0 9",
                  "tap Nothing\xff",
                  "type x",
                  "open Nothing",
                  "down 1",
                  "shot " + folder / "no/such.png"};
  std::string script = "wait 3\nui\n";
  for (const std::string& line : bad) script += line + "\n";
  // The welcome gift is collected first: what is still owed at the end is paid, and its record gone, on the
  // way out.
  script += "ui\nresize 90 160\nshot " + folder / "a shot.png" + "\ntap Collect\nwait 2\nprefs\n";
  const auto run = [&](const std::string& data) {
    Process driver({BuiltProgram("tarsivo-drive"), "--data-dir", folder / data, "--seed", "7", "--now",
                    "2027-01-04T12:00:00Z"},
                   script);
    EXPECT_EQ(driver.Wait(), 0) << driver.Errors();
    return driver.Output();
  };

  const std::string output = run("first");
  std::vector<nlohmann::json> answers;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(answers.size(), bad.size() + 8);
  for (std::size_t i = 0; i < answers.size(); ++i)
    EXPECT_EQ(answers[i]["ok"], i < 2 || i >= bad.size() + 2) << i;
  EXPECT_EQ(answers[1]["screen"], "Lobby");
  EXPECT_EQ(answers[bad.size() + 2], answers[1]) << "a bad command changed something";
  EXPECT_EQ(device::SdlImageCodec().Decode(FileContents(folder / "a shot.png")).value().height, 160);
  EXPECT_EQ(device::DataDirectory(folder / "first").preferences().Load().size(),
            answers.back()["values"].size());
  EXPECT_EQ(run("second"), output);
}

// In the driver, waiting is time that passes and `clock` sets the wall clock alone. A new run on the same
// data folder is the same boot, so a later start shortens no wait, unless the run starts a new boot. Only
// `wait` moves the boot clock, not the real time between two runs, so a script is answered the same at any
// time.
TEST(ProgramTest, TheDriversRunsOnOneFolderAreOneBootUnlessToldOtherwise) {
  const ScratchFolder folder;
  // The hourly bonus's label in each `ui` answer.
  const auto run = [&](const std::string& now, const std::string& script, Words options = {}) {
    Words command{BuiltProgram("tarsivo-drive"), "--data-dir", folder / "data", "--now", now};
    command.insert(command.end(), options.begin(), options.end());
    Process driver(command, script);
    EXPECT_EQ(driver.Wait(), 0) << driver.Errors();
    Words labels;
    std::istringstream lines(driver.Output());
    for (std::string line; std::getline(lines, line);) {
      for (const auto& object : nlohmann::json::parse(line).value("objects", nlohmann::json::array())) {
        if (object["name"] == "HourlyBonus") labels.push_back(object["text"].get<std::string>());
      }
    }
    return labels;
  };
  run("2027-01-04T12:00:00Z", "wait 3\ntap Collect\nwait 2\ntap Close\nwait 1\ntap HourlyBonus\n");
  EXPECT_EQ(run("2027-01-04T14:05:00Z", "wait 1\nui\nclock 7200\nui\nclock -86400\nwait 120\nui\n"),
            (Words{"01:59:58", "01:59:58", "01:57:58"}));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_EQ(run("2027-01-04T14:05:00Z", "wait 1\nui\n"), Words{"01:57:57"});
  EXPECT_EQ(run("2027-01-04T14:05:00Z", "wait 1\nui\n", {"--boot", "new"}), Words{"COLLECT"});
}

// An X server with no screen, whose pixels can be read from a file.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    EXPECT_TRUE(Eventually([&] { return server_.Output().ends_with('\n'); })) << server_.Errors();
    variable_ = "DISPLAY=:" + std::to_string(std::stoi(server_.Output()));
  }

  const std::string& variable() const { return variable_; }
  std::string Name() const { return variable_.substr(variable_.find(':')); }

  void Click(Vec2 pixel) const {
    Process click({"env", variable_, "xdotool", "mousemove", std::to_string(int(pixel.x)),
                   std::to_string(int(pixel.y)), "click", "1"});
    EXPECT_EQ(click.Wait(), 0) << click.Errors();
  }

  // The game's window, or none.
  std::optional<unsigned long> GameWindow() const {
    Process search({"env", variable_, "xdotool", "search", "--name", "Tarsivo"});
    if (search.Wait() != 0) return std::nullopt;
    return std::stoul(search.Output());
  }

  void DropOnGame(const char* type, const std::string& text) const {
    const auto window = GameWindow();
    ASSERT_TRUE(window);
    DropOnWindow(Name(), *window, type, text);
  }

  void CloseGame() const {
    const auto window = GameWindow();
    ASSERT_TRUE(window);
    CloseWindow(Name(), *window);
  }

  // Allows for what is animated, and for the control under the pointer.
  bool Shows(const Bitmap& expected) const {
    const std::string dump = FileContents(folder_ / "Xvfb_screen0");
    const std::size_t size = expected.pixels.size();
    if (dump.size() < size) return false;
    const auto* screen = reinterpret_cast<const std::uint8_t*>(dump.data() + dump.size() - size);
    std::size_t unlike = 0;
    for (std::size_t at = 0; at < size; at += 4) {
      const auto differs = [&](int c) { return std::abs(screen[at + 2 - c] - expected.pixels[at + c]) > 6; };
      unlike += differs(0) || differs(1) || differs(2);
    }
    return unlike < size / 4 / 20;
  }

 private:
  ScratchFolder folder_;
  Process server_{
      {"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24", "-fbdir", folder_ / ""}};
  std::string variable_;
};

struct WindowCase {
  const char* renderer;
  int signal;
};
void PrintTo(const WindowCase& windowCase, std::ostream* out) { *out << windowCase.renderer; }

class WindowTest : public GameTest, public WithParamInterface<WindowCase> {};

TEST_P(WindowTest, TakesClicksAndDroppedLinksWithNoSoundDeviceAndASignalQuits) {
  // A returning payer is met by no offer.
  host.clock.now = device::SystemClock().Utc();
  Start();
  CloseDialogs();
  Dervanto::PSPlayer::Instance().AddPurchase("first_time_offer");
  Quit();
  const ScratchFolder folder;
  const PreferenceMap& record = host.preferences.stored;
  device::SqlitePreferences(folder / "prefs.db").Commit({record.begin(), record.end()});

  const VirtualDisplay display;
  // The leak checker would report the display's own libraries.
  Process game({"env", "-C", "/", display.variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none",
                std::string("SDL_RENDER_DRIVER=") + GetParam().renderer, "ASAN_OPTIONS=detect_leaks=0",
                BuiltProgram("tarsivo"), "--data-dir", folder / ""});
  // The same game in the driver tells where the controls are and what the window should show.
  Start();
  for (const char* control : {"Settings", "Music", "Close", ""}) {
    const Bitmap expected = driver().Paint();
    ASSERT_TRUE(Eventually([&] { return display.Shows(expected); })) << "before " << control << game.Errors();
    if (!*control) break;
    // The last of a fade is too faint to see, but still keeps the pointer out.
    usleep(500'000);
    display.Click(CenterOf(control));
    TapAndWait(control);
  }

  // A browser's drag is a list of URIs. SDL takes a line without ":/" for a file's path and reads the byte
  // before it, which AddressSanitizer stops at, so the remark holds an address.
  display.DropOnGame("text/uri-list", "# from https://example.com/\r\ntarsivo://dropped\r\n");
  EXPECT_TRUE(Eventually([&] { return game.Errors().find("tarsivo://dropped\n") != std::string::npos; }));

  game.Signal(GetParam().signal);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_NE(game.Errors().find("plays in silence"), std::string::npos);
  EXPECT_EQ(device::SqlitePreferences(folder / "prefs.db").Load().at("game_music"),
            PreferenceValue(std::int64_t{0}));
}

// Closing the window ends the game at once, also on a desktop that sends no quit for the last window: a
// draw that was being shown is left stored, as a kill leaves it, and the next start shows it at its table and
// pays it there.
TEST_F(GameTest, ClosingTheWindowInADrawLeavesItForTheNextStart) {
  constexpr char kRound[] = "video_poker_waiting_round";
  host.clock.now = device::SystemClock().Utc();
  Start();
  CloseDialogs();
  Dervanto::PSPlayer::Instance().AddPurchase("first_time_offer");
  Dervanto::StoreTimeFromNow(Dervanto::kNextHourlyBonusTimeKey, 86'400);
  Tap("PokerTab");
  Tap("HandCounts/10");
  TapAndWait("JacksOrBetterVideoPoker");
  Tap("DealButton");
  Wait(4);
  Quit();
  ASSERT_TRUE(host.preferences.stored.contains(kRound));
  const ScratchFolder folder;
  const std::string data = folder / "";
  const PreferenceMap& record = host.preferences.stored;
  device::SqlitePreferences(data + "prefs.db").Commit({record.begin(), record.end()});
  const auto stored = [&] { return device::SqlitePreferences(data + "prefs.db").Load(); };

  const VirtualDisplay display;
  Process game({"env", "-C", "/", display.variable(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=none",
                "SDL_RENDER_DRIVER=software", "SDL_QUIT_ON_LAST_WINDOW_CLOSE=0",
                "ASAN_OPTIONS=detect_leaks=0", BuiltProgram("tarsivo"), "--data-dir", data});
  Start();
  ASSERT_EQ(Screen(), "Poker10");
  const Bitmap expected = driver().Paint();
  ASSERT_TRUE(Eventually([&] { return display.Shows(expected); })) << game.Errors();
  const std::int64_t charged = Coins();

  // The first press of a window that has just been shown may come before it takes any.
  usleep(500'000);
  display.Click(CenterOf("DealButton"));
  // Nine extra hands at 0.3 s a card take far longer to show than this takes.
  ASSERT_TRUE(Eventually([&] {
    const auto round = stored().at(kRound);
    return std::get<std::string>(round).find("\"drawn\"") != std::string::npos;
  })) << game.Errors();
  display.CloseGame();
  const bool closed = Eventually([&] { return !display.GameWindow(); });
  EXPECT_TRUE(closed) << "the window stayed open";
  if (!closed) game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  const PreferenceMap left = stored();
  ASSERT_TRUE(left.contains(kRound)) << "the draw was played to its end before the game closed";
  EXPECT_EQ(left.at("currency_lowBits"), PreferenceValue(charged));

  host.preferences.stored = left;
  Start();
  EXPECT_EQ(Screen(), "Poker10");
  EXPECT_FALSE(host.preferences.stored.contains(kRound)) << "the draw that came back was not paid";
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowTest,
                         Values(WindowCase{"software", SIGTERM}, WindowCase{"opengl", SIGINT}));

}  // namespace
