// A fixture that plays keno by real taps, and reads what was drawn from the stored history.
#pragma once

#include <algorithm>
#include <set>
#include <vector>

#include "framework/core/Coins.h"
#include "framework/core/Inventory.h"
#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"
#include "tests/support/GameTest.h"

namespace Dervanto {

using Picks = std::set<int>;
using Draw = std::vector<int>;

inline int Hits(const Picks& picks, const Draw& draw) {
  return static_cast<int>(std::ranges::count_if(draw, [&](int number) { return picks.contains(number); }));
}

class KenoTest : public testing::GameTest {
 protected:
  static constexpr std::int64_t kBet = 100;

  // In the lobby, rich, at the fastest speed, and with no hourly bonus to interrupt.
  void SetUp() override {
    log.Allow("RetreiveHitHistory has no key");
    StartInLobby();
    SetBalance(10'000'000);
    Prefs().SetInt("video_poker_deal_speed", 2);
    StoreTimeFromNow(kNextHourlyBonusTimeKey, 100'000);
  }

  void StartInLobby() {
    Start();
    CloseDialogs();
  }

  void Enter(const std::string& gameName) {
    if (Screen() != "Lobby") TapAndWait("MenuButton");
    CloseDialogs();
    TapAndWait(gameName);
    ASSERT_EQ(Screen(), gameName);
  }

  void Pick(const Picks& picks) {
    for (int number : picks) Tap("Number" + std::to_string(number));
  }

  void WaitForControls() {
    WaitUntil([this] { return CanTap("MenuButton"); }, 60);
  }
  // Gives the draw of the last round that the press brought about.
  Draw Play() {
    Tap("StartButton");
    WaitForControls();
    return LastDraws(1).front();
  }
  void HoldStart(double seconds) {
    const Vec2 start = CenterOf("StartButton");
    Down(start);
    Wait(seconds);
    Up(start);
  }

  std::vector<int> History() { return PrefsX::GetIntArray("keno_hit_history"); }
  // Oldest first.
  std::vector<Draw> LastDraws(std::int64_t count) {
    const std::vector<int> history = History();
    std::vector<Draw> draws;
    for (std::int64_t start = std::ssize(history) - 20 * count; start < std::ssize(history); start += 20) {
      Draw& draw = draws.emplace_back();
      for (int i = 0; i < 20; ++i) draw.push_back(history.at(start + i));
    }
    return draws;
  }
  std::int64_t RoundsPlayed() { return PrefsX::GetLong("keno.rounds_played"); }

  Picks StoredPicks(const std::string& key) {
    const std::vector<bool> flags = PrefsX::GetBoolArray(key);
    Picks picks;
    for (int i = 0; i < std::ssize(flags); ++i) {
      if (flags[i]) picks.insert(i + 1);
    }
    return picks;
  }
  // The squares of the board in view that show a ball.
  Picks ShownBalls() {
    Picks shown;
    for (int number = 1; number <= 80; ++number) {
      if (Has(fmt::format("Number{}/Ball", number))) shown.insert(number);
    }
    return shown;
  }
};

}  // namespace Dervanto
