// Until the commit that decides an outcome is stored, nothing on screen or in the speakers tells it: a win
// and a loss leave the same screen. A player who could read the result, quit and come back to the same choice
// would know what it hides.
#include "framework/core/Owed.h"
#include "framework/core/RNGManager.h"
#include "framework/ui/Hud.h"
#include "platform/engine/Random.h"
#include "platform/ui/Controls.h"
#include "rewards/ads/RewardedVideoButton.h"
#include "rewards/bonuses/DailyBonusResult.h"
#include "tests/games/videopoker/table/TableTest.h"

namespace Dervanto {
namespace {

// What the driver's `ui` reports of the screen that can tell anything, and every sound played so far.
struct Seen {
  std::vector<std::string> texts;
  std::map<std::string, int> sounds;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
  for (const std::string& text : seen.texts) *out << "\n  " << text;
  for (const auto& [clip, plays] : seen.sounds) *out << "\n  sound " << clip << " x" << plays;
}

class UnstoredResultTest : public TableTest {
 protected:
  struct Case {
    const char* action;
    // Brings a fresh game to the action, set for a win or for a loss.
    std::function<void(bool win)> prepare;
    std::function<void()> act;
    // Once saving works again, checks that the outcome shows, once, and tells what it was.
    std::function<std::string(bool win)> shown;
  };

  Seen Look() {
    Seen seen{.sounds = host.audio.plays};
    for (const tools::Widget& widget : driver().Widgets()) {
      if (!widget.text.empty()) seen.texts.push_back(widget.name + ": " + widget.text);
    }
    return seen;
  }
  bool ShowsAs(std::string_view name, std::string_view text) {
    return std::ranges::any_of(driver().Widgets(), [&](const tools::Widget& widget) {
      return widget.name == name && widget.text == text;
    });
  }

  // Each run starts from nothing, at the same moment, and so draws the same numbers.
  void Fresh() {
    Quit();
    host.preferences.stored.clear();
    host.data.files.clear();
    host.audio.plays.clear();
    host.clock.now = startedAt_;
  }

  // Played since saving works again.
  int PlaysSinceMended(const std::string& clip) { return host.audio.plays[clip] - heardWhileFailing_[clip]; }

  // Every read-out of the balance shows the stored one.
  void ExpectReadOutsShowTheStoredBalance() {
    const std::int64_t stored = std::get<std::int64_t>(host.preferences.stored.at("currency_lowBits"));
    EXPECT_EQ(Coins(), stored);
    for (const auto* display : Root().GetAllInChildren<PSHudResourceDisplay>()) {
      if (display->ResourceName != "coin" || !display->object().IsActiveInTree()) continue;
      const bool credits = dynamic_cast<const VideoPokerCreditsDisplay*>(display);
      EXPECT_EQ(display->Amount, credits ? stored / BetPerCredit() : stored) << display->object().Path();
    }
  }

  // The store fails from before the action, which then commits into that failure.
  void FailAlready() {
    FailSaves();
    Prefs().SetInt("unsaved", 1);
    Prefs().Flush();
    Step();
  }

  void EnterKeno() {
    log.Allow("RetreiveHitHistory has no key");
    OpenLobby();
    Tap("KenoTab");
    TapAndWait("keno");
    CloseDialogs();
  }

  std::map<std::string, int> heardWhileFailing_;

 private:
  engine::Ticks startedAt_ = host.clock.now;
};

TEST_F(UnstoredResultTest, AWinAndALossLookAlikeUntilTheyAreStoredAndThenShowOnce) {
  // What keno's first round draws in a fresh run, and once the stream has moved on by a round's worth of
  // numbers: picks that the first holds and the second lacks win with the one and lose with the other.
  constexpr int kSkipped = 40;
  const auto kenoDraw = [&](int skipped) {
    Fresh();
    EnterKeno();
    Tap("Number1");
    Tap("Number2");
    for (int skip = 0; skip < skipped; ++skip) RNGManager::getRandomRange(pRNGs::RngMersenneTwister, 1, 81);
    Tap("StartButton");
    WaitUntil([&] { return CanTap("MenuButton"); }, 60);
    const std::vector<int> history = PrefsX::GetIntArray("keno_hit_history");
    return std::set<int>(history.end() - 20, history.end());
  };
  const std::set<int> winning = kenoDraw(0), losing = kenoDraw(kSkipped);
  std::vector<int> kenoPicks;
  std::ranges::set_difference(winning, losing, std::back_inserter(kenoPicks));
  ASSERT_GE(kenoPicks.size(), 2u);
  kenoPicks.resize(2);

  const Case cases[] = {
      {"the deal",
       [&](bool win) {
         OpenLobby();
         SitDown(1);
         Stack(win ? "sj hj c2 d3 s5" : "s2 h5 c7 d9 sk");
       },
       [&] { Tap("DealButton"); },
       [&](bool win) {
         EXPECT_EQ(ShowsAs("WinTitleLabel", "JACKS OR BETTER"), win);
         return std::to_string(win);
       }},
      {"the draw",
       [&](bool win) {
         OpenLobby();
         SitDown(1);
         Stack("s2 s5 s7 s9 hk");
         Play();
         for (int slot = 0; slot < 4; ++slot) Tap("Card" + std::to_string(slot));
         table().drawPile.AddCard(testing::Cards(win ? "sk" : "hq").front(), true);
       },
       [&] { Tap("DealButton"); },
       [&](bool win) {
         EXPECT_EQ(PlaysSinceMended("rollup"), win ? 1 : 0);
         return Text("WinTitleLabel");
       }},
      {"the double-up's pick",
       [&](bool win) {
         OpenLobby();
         SitDown(1);
         PlayPat("s5 h6 c7 d8 s9");
         Tap("DoubleUp");
         Stack(win ? "s8 ha" : "s8 h2");
         table().tableCards[0]->Show();
       },
       [&] { Tap("Card1"); },
       [&](bool win) {
         EXPECT_EQ(PlaysSinceMended("rollup"), win ? 1 : 0);
         return Text("WinTitleLabel");
       }},
      {"keno's balls",
       [&](bool win) {
         EnterKeno();
         for (const int number : kenoPicks) Tap("Number" + std::to_string(number));
         for (int skip = 0; skip < (win ? 0 : kSkipped); ++skip)
           RNGManager::getRandomRange(pRNGs::RngMersenneTwister, 1, 81);
       },
       [&] { Tap("StartButton"); },
       [&](bool win) {
         WaitUntil([&] { return CanTap("MenuButton"); }, 60);
         EXPECT_EQ(PlaysSinceMended("rollup"), win ? 1 : 0);
         return std::to_string(Coins());
       }},
      {"the daily wheel's wedge",
       [&](bool win) {
         Start();
         TapAndWait("DailyBonus");
         // The wheel draws another wedge once the shared stream has moved on.
         if (!win) engine::RandomInt(0, 2);
       },
       [&] { Tap("Spin"); },
       [&](bool) {
         WaitUntil([&] { return CanTap("Collect"); });
         const DailyBonusResult result = StoredDailyResult().value();
         EXPECT_EQ(Text("Total/Amount"), std::to_string(result.Total()));
         return std::to_string(result.spin);
       }},
      {"the hourly pick-ups",
       [&](bool win) {
         Start();
         CloseDialogs();
         Prefs().SetInt("hourly_bonus_override", win ? 5000 : 200);
         ASSERT_TRUE(Prefs().Flush());
       },
       [&] { Tap("HourlyBonus"); },
       [&](bool win) {
         EXPECT_EQ(Coins(), 2000 + (win ? 5000 : 200));
         return std::to_string(Coins());
       }},
      {"a video's award",
       [&](bool win) {
         Start();
         CloseDialogs();
         TapAndWait("WatchVideo", 5.5);
         TapAndWait("Confirm");
         // A loss: the award was paid elsewhere, so that its dialog pays nothing.
         if (!win) {
           const Preferences::Batch batch(Prefs());
           ForgetDebt(batch, FindDebtOfThisRun(kVideoAwardDebt).value());
         }
         FailAlready();
       },
       [&] { driver().Find("VideoAwardDialog/Collect")->Get<Button>()->onClick.Emit(); },
       [&](bool win) {
         EXPECT_EQ(Coins(), 2000 + (win ? 20 : 0));
         return std::to_string(Coins());
       }},
  };

  for (const Case& test : cases) {
    SCOPED_TRACE(test.action);
    Seen seen[2];
    std::string outcome[2];
    for (const bool win : {true, false}) {
      SCOPED_TRACE(win ? "win" : "loss");
      Fresh();
      test.prepare(win);
      if (!Prefs().Failure()) FailSaves();
      test.act();
      Wait(2);
      ASSERT_TRUE(Has("SaveFailureNotice"));
      seen[win] = Look();
      heardWhileFailing_ = host.audio.plays;

      MendSaves();
      Wait(3.5);
      ASSERT_FALSE(Has("SaveFailureNotice"));
      Wait(12);
      outcome[win] = test.shown(win);
      ExpectReadOutsShowTheStoredBalance();
    }
    EXPECT_NE(outcome[true], outcome[false]) << "the two runs must differ in their outcome";
    EXPECT_EQ(seen[true], seen[false]);
  }
}

}  // namespace
}  // namespace Dervanto
