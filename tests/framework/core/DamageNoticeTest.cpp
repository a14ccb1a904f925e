// The notice of a damaged saved game, for what the game finds damaged as it plays: a waiting round whose
// record can't be read is dropped unpaid, and the player whose stake it held is told.
#include "framework/core/DamageNotice.h"
#include "framework/core/StoredValues.h"
#include "games/videopoker/table/PokerWaitingRound.h"
#include "rewards/bonuses/BonusTimers.h"
#include "tests/support/GameTest.h"

namespace Dervanto {
namespace {

using namespace std::string_literals;

constexpr std::int64_t kBalance = 1'000'000;
constexpr double kDay = 86'400;

class DamageNoticeTest : public testing::GameTest {
 protected:
  // A player with both bonuses collected, so that no bonus's dialog comes at the start.
  DamageNoticeTest() {
    Start();
    CloseDialogs();
    StoreTimeFromNow(kHourlyTimer.key, kHourlyTimer.seconds);
    StoreTimeFromNow(kDailyTimer.key, kDailyTimer.seconds);
    SetBalance(kBalance);
    Quit();
  }

  bool Stored(const std::string& key) { return host.preferences.stored.contains(key); }
};

TEST_F(DamageNoticeTest, ADroppedRoundIsToldUntilTheNoticeIsClosedAndNothingIsPaid) {
  struct Case {
    const char* key;
    std::string record;  // Whose numbers are damaged.
    const char* told;
  };
  const Case cases[] = {
      {"video_poker_waiting_round",
       R"({"variant":"JacksOrBetterVideoPoker","hands":1,"bet":-100,"coins":5,)"
       R"("cards":["sa","hk","c2","d3","h4"],"holds":[0]})",
       "The video poker hand that you were playing could not be read, so it could not be finished or its bet "
       "returned."},
      {"video_poker_double_up",
       R"({"variant":"JacksOrBetterVideoPoker","hands":1,"bet":100,"stake":-1000,"dealer":"sk",)"
       R"("cards":["ha","c2","d9","s4"]})",
       "The double-up that you were playing could not be read, so it could not be finished or its stake "
       "returned."},
      {"keno_waiting_round",
       R"({"mode":"keno","coins_per_credit":-100,"cards":[{"picks":[1,2,30],"bet":2}],)"
       R"("draw":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20]})",
       "The keno round that you were playing could not be read, so it could not be finished or its bet "
       "returned."},
      {"daily_bonus_result", R"({"wedge":2,"spin":-5000,"friends":0,"streak":100})",
       "The daily bonus that you spun could not be read, so it could not be paid."},
  };
  log.Allow("Dropping the damaged record of");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    host.preferences.stored[c.key] = c.record;
    // Told on the first screen, and again after a kill, until the player closes the notice.
    for (int start = 0; start < 2; ++start) {
      Start();
      EXPECT_EQ(Screen(), "Lobby");
      EXPECT_EQ(Dialogs(), Names{"GenericDialog"});
      EXPECT_TRUE(Shows("Your saved game was damaged. "s + c.told));
      EXPECT_FALSE(Stored(c.key));
      EXPECT_EQ(Coins(), kBalance);
      Kill();
    }
    Start();
    TapAndWait("Close");
    EXPECT_EQ(Dialogs(), Names{});
    EXPECT_FALSE(Stored(kDroppedRoundsKey));
    Restart();
    EXPECT_EQ(Dialogs(), Names{});
    EXPECT_EQ(Coins(), kBalance);
    Quit();
  }
  EXPECT_EQ(log.Count("Dropping the damaged record of"), std::ssize(cases));
}

// A round found damaged once the game is running is told where it is found, and one found while the notice
// is open is told once that closes. The first screen here is the table of a keno round that waited, so the
// lobby finds the daily bonus's result only when the player goes back to it.
TEST_F(DamageNoticeTest, ARoundFoundDamagedLaterIsToldThen) {
  host.preferences.stored["keno_waiting_round"] =
      R"({"mode":"keno","coins_per_credit":100,"cards":[{"picks":[1,2,30],"bet":2}],)"
      R"("draw":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20]})"s;
  host.preferences.stored["daily_bonus_result"] = "a win"s;
  log.Allow("Dropping the damaged record of the daily bonus's result");
  log.Allow("RetreiveHitHistory has no key");  // A first round of keno.
  Start(10);
  ASSERT_EQ(Screen(), "keno");
  EXPECT_EQ(Dialogs(), Names{});
  const std::int64_t paid = Coins();
  EXPECT_EQ(paid, kBalance + 2 * 2 * 100);

  TapAndWait("MenuButton");
  EXPECT_EQ(Screen(), "Lobby");
  EXPECT_EQ(Dialogs(), Names{"GenericDialog"});
  EXPECT_TRUE(Shows("The daily bonus that you spun could not be read"));
  EXPECT_FALSE(Has("DailyBonus"));

  // Meanwhile another is found: it waits for this notice to close, and has one of its own.
  Prefs().SetString(std::string(kPokerWaitingRound.key()), "{not json");
  log.Allow("Dropping the damaged record of a waiting video poker round");
  EXPECT_FALSE(kPokerWaitingRound.Find());
  Wait(1);
  EXPECT_EQ(Dialogs(), Names{"GenericDialog"});
  EXPECT_FALSE(Shows("The video poker hand"));
  TapAndWait("Close");
  EXPECT_EQ(Dialogs(), Names{"GenericDialog"});
  EXPECT_TRUE(
      Shows("Your saved game was damaged. The video poker hand that you were playing could not be read"));
  EXPECT_FALSE(Shows("The daily bonus"));
  TapAndWait("Close");
  EXPECT_EQ(Dialogs(), Names{});
  EXPECT_FALSE(Prefs().HasKey(kDroppedRoundsKey));
  EXPECT_EQ(Coins(), paid);
}

}  // namespace
}  // namespace Dervanto
