/*
 * Plays a random game by composing script lines, each of which Do records and then runs. Play
 * starts the game, usually gives it a past, and then lets Act draw one weighted action at a time,
 * with a look at the coverage after each. What the game reads at its start must be written while
 * it is down, so Restart and TakeOnAPast end it first, set the files and the clock, and call Start
 * last.
 */
#include "tools/monkey/Monkey.h"

#include <fmt/format.h>

#include <ranges>

#include "platform/engine/Quit.h"
#include "platform/ui/TextField.h"

namespace tools {
namespace {

using engine::Vec2;

constexpr double kHour = 3600, kDay = 24 * kHour;

constexpr Vec2 kWindowSizes[] = {{1280, 720},  {720, 1280}, {2340, 1080}, {1080, 2340},
                                 {1536, 2048}, {800, 800},  {480, 270},   {333, 777}};
constexpr double kClockJumps[] = {60,     2 * kHour, 2 * kHour, kDay, kDay, 3 * kDay,
                                  -kHour, -2 * kDay, 20 * kDay, 4e8,  -4e8};
constexpr std::string_view kServices[] = {"ads",           "store",       "social",     "online",
                                          "remote_config", "leaderboard", "attribution"};
constexpr std::string_view kLinks[] = {"tarsivo://bonus/1", "tarsivo://bonus/2", "tarsivo://bonus/404",
                                       "tarsivo://bonus", "https://example.com/?a=%zz"};
// Keys 1 and 2 have their links in kLinks, one with coins and one with an amount of 0, while 404
// has a link but no entry here.
constexpr char kLinkAwards[] = R"({"1": {"title": "A GIFT", "amount": 700}, "2": {"amount": 0}})";

// Offers, advertisements and prompts depend on these.
constexpr std::int64_t kPastCoins[] = {0,
                                       99,
                                       50'000,
                                       5'000'000,
                                       5'000'000,
                                       2'147'483'000,
                                       4'000'000'000'000,
                                       std::numeric_limits<std::int64_t>::max() - 5000};
constexpr int kPastSessions[] = {1, 2, 4, 8, 12, 40};
constexpr int kPastDays[] = {0, 1, 4, 20, 400};

}  // namespace

Monkey::Monkey(std::uint64_t seed, Coverage& coverage, Journal& script)
    : dice_(seed), coverage_(coverage), script_(script) {
  // The callback holds `this`, so a Monkey must stay where it was built for as long as its
  // playground may complain.
  playground_.onComplaint = [this](std::string_view text) { coverage_.CountComplaint(text); };
}

void Monkey::Play(std::int64_t actions) {
  Start();
  if (!dice_.OneIn(5)) TakeOnAPast();
  for (std::int64_t i = 0; i < actions; ++i) {
    ExpectProgress();
    Act();
    // An action can lead the game to ask for its own end. It is started again before the look,
    // which needs a running game.
    if (engine::IsQuitRequested()) Start();
    coverage_.Look(playground_.driver());
  }
  CheckLobby();
  Do("quit");
}

void Monkey::Act() {
  struct Action {
    const char* name;
    double weight;
    void (Monkey::*run)();
  };
  // The table is built anew for each action because two weights follow the state of the game. With
  // no text field in focus and no video the weights add up to 996.3, so a tap has about half the
  // chances; with a field in focus they add up to 2494.3, and typing has 60 percent. A weight of 0
  // keeps the video action out while none is playing.
  const Action actions[] = {
      {"tap", 500, &Monkey::Tap},
      {"double tap", 70, &Monkey::DoubleTap},
      {"keep tapping", 15, &Monkey::KeepTapping},
      {"tap anywhere", 30, &Monkey::TapAnywhere},
      {"tap two at once", 40, &Monkey::TapTwoAtOnce},
      {"hold", 30, &Monkey::Hold},
      {"drag", 50, &Monkey::Drag},
      {"wheel", 30, &Monkey::TurnWheel},
      {"type", engine::TextField::Focused() ? 1500.0 : 2.0, &Monkey::Type},
      {"wait", 170, &Monkey::Wait},
      {"watch a video", playground_.driver().Find("AdProgress") ? 500.0 : 0.0, &Monkey::WatchVideo},
      {"resize", 15, &Monkey::Resize},
      {"pause", 10, &Monkey::Pause},
      {"clock jump", 8, &Monkey::JumpClock},
      {"link", 2, &Monkey::OpenLink},
      {"restart", 3, &Monkey::Restart},
      {"paint", 0.3, &Monkey::Paint},
      {"rest", 15, &Monkey::CheckRest},
      {"back to the lobby", 6, &Monkey::CheckLobby},
  };
  const Action& action = actions[dice_.Weighted(actions | std::views::transform(&Action::weight))];
  // Counted before it runs, so an action that ends in a failure is in the counts too.
  ++coverage_.actions[action.name];
  (this->*action.run)();
}

void Monkey::Wait() {
  if (dice_.OneIn(2)) return Do("wait {:.2f}", dice_.Real(0, 0.3));
  Do("idle {:.1f}", dice_.Real(0.3, dice_.OneIn(4) ? 7 : 1.5));
}

void Monkey::Resize() {
  const Vec2 size = dice_.Pick(kWindowSizes);
  // The tiny window is passed through, never kept: a size from the list follows at once.
  if (dice_.OneIn(10)) Do("resize {} {}", dice_.Int(1, 3), 1);
  Do("resize {} {}", size.x, size.y);
}

void Monkey::Pause() {
  Do("pause");
  // The clock and the window may change while the game is paused, so that it finds them different
  // when it resumes.
  if (dice_.OneIn(4)) JumpClock();
  if (dice_.OneIn(4)) Resize();
  Do("resume");
}

void Monkey::JumpClock() { Do("clock {}", dice_.Pick(kClockJumps)); }

void Monkey::OpenLink() { Do("link {}", dice_.Pick(kLinks)); }

void Monkey::Restart() {
  if (dice_.OneIn(4)) Do("pause");
  Do("{}", dice_.OneIn(2) ? "quit" : "crash");
  if (dice_.OneIn(2)) JumpClock();
  // This has to come between the end of one run and the next start, or the new files would go
  // unread until a later one.
  SetOutsideWorld();
  Start();
}

void Monkey::Start() {
  const Vec2 size = dice_.Pick(kWindowSizes);
  Do("start {} {} {}", dice_.Int(1, 1'000'000), size.x, size.y);
  Do("setting deep_link_awards {}", kLinkAwards);
}

void Monkey::TakeOnAPast() {
  Do("quit");
  const std::int64_t coins = dice_.Pick(kPastCoins);
  // The balance is stored as two signed 32-bit halves. 4'000'000'000'000 becomes 1385447424 below
  // and 931 above. The largest entry of kPastCoins gives -5001 below, so the low half may be
  // negative though the balance is not.
  Do("store currency_lowBits {}", static_cast<std::int32_t>(coins));
  Do("store currency_highBits {}", coins >> 32);
  Do("store session {}", dice_.Pick(kPastSessions));
  Do("clock {}", dice_.Pick(kPastDays) * kDay);
  SetOutsideWorld();
  Start();
}

// The game reads these files when it starts.
void Monkey::SetOutsideWorld() {
  std::vector<std::string> broken;
  // Two starts in three have every service working. On a bad day each service has an even chance
  // of being broken, so even then the list may stay empty.
  const bool badDay = dice_.OneIn(3);
  for (const std::string_view service : kServices) {
    if (!badDay || dice_.OneIn(2)) continue;
    broken.push_back(fmt::format(R"("{}": "{}")", service, dice_.OneIn(2) ? "fail" : "silent"));
  }
  if (!broken.empty()) ++coverage_.actions["(starts with failing services)"];
  // Written even when nothing is broken: the empty object {} replaces the failures of an earlier
  // start.
  Do("file services.json {{{}}}", fmt::join(broken, ", "));
  // Otherwise remote-config.json is left alone, so an award from an earlier start can still be
  // there.
  if (dice_.OneIn(5)) {
    Do("file remote-config.json {}", SupportAwardConfig(playground_.stored(), dice_.Int(1, 3), 1234));
  }
}

void Monkey::CheckLobby() {
  Do("check-lobby");
  CheckRest();
}

}  // namespace tools
