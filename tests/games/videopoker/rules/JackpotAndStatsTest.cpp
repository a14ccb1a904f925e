/*
 * Checks what the video poker rules keep in the preferences: a progressive jackpot for each
 * variant, and the player's statistics. The jackpot tests load a variant anew for each step, so an
 * amount can pass from one step to the next only through the store. The statistics tests report
 * hands first and then the round they belong to, and use Restart to tell what is stored from what
 * lasts only for a session.
 */
#include "framework/core/PrefsX.h"
#include "games/videopoker/rules/VideoPokerStats.h"
#include "tests/games/videopoker/rules/RulesTest.h"

namespace Dervanto {
namespace {

using enum PokerHandType;

class JackpotTest : public testing::RulesTest {
 protected:
  static VideoPokerGame& LoadProgressive(std::string_view name) {
    VideoPokerGame& rules = Load(name);
    rules.progressive = true;
    // A variant loads with its fixed jackpot, 4000 for Deuces Wild. The progressive amount,
    // 400,000 or whatever is stored, comes in only when UpdateJackpot runs with the flag already
    // set.
    rules.UpdateJackpot();
    return rules;
  }
};

TEST_F(JackpotTest, EachVariantKeepsItsOwnAcrossRestarts) {
  EXPECT_EQ(Load("DeucesWild").jackpot, 4000);
  LoadProgressive("DeucesWild").AddToJackpot(5);
  LoadProgressive("JacksOrBetterVideoPoker").AddToJackpot(3);
  Restart();

  EXPECT_EQ(LoadProgressive("JacksOrBetterVideoPoker").getJackpotString(), "125003");
  LoadProgressive("JacksOrBetterVideoPoker").ResetJackpot();
  // The key is built from the game's title, not from its template name, so two variants with one
  // title would share an amount.
  EXPECT_EQ(PrefsX::GetLong("Jacks or Better_jackpot"), 125'000);
  EXPECT_EQ(LoadProgressive("DeucesWild").jackpot, 400'005);
}

TEST_F(JackpotTest, OneThatIsOverTheCapOrImpossibleStartsAfresh) {
  // The cap itself is still accepted: 8,000,000 loads unchanged, while one coin more, or a
  // negative amount, loads as the starting 400,000, which also replaces the stored value.
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {8'000'000, 8'000'000}, {8'000'001, 400'000}, {-7, 400'000}};
  for (const auto& [stored, loaded] : cases) {
    PrefsX::SetLong("Deuces Wild_jackpot", stored);
    EXPECT_EQ(LoadProgressive("DeucesWild").jackpot, loaded);
    EXPECT_EQ(PrefsX::GetLong("Deuces Wild_jackpot"), loaded);
  }
  EXPECT_TRUE(log.Saw("Ignoring the bad stored value of Deuces Wild_jackpot"));
}

using VideoPokerStatsTest = testing::EngineTest;

TEST_F(VideoPokerStatsTest, ARoundSavesTheCountsOfItsHands) {
  VideoPokerStats::AddHandPlayed(400'000, "", 5, ROYAL_FLUSH, true);
  VideoPokerStats::AddHandPlayed(25'000, "", 1, ROYAL_FLUSH, false);
  VideoPokerStats::AddHandPlayed(2'550, "", 1, WILD_ROYAL_FLUSH, false);
  VideoPokerStats::AddHandPlayed(0, "", 1, HIGH_CARD, false);
  // The round's win is the sum of its hands, 400,000 + 25,000 + 2,550 = 427,550. It counts as one
  // win although three hands won, and the wild royal is not among the two royal flushes.
  VideoPokerStats::AddRoundPlayed(427'550, 4, "Deuces Wild");

  const std::pair<std::string, std::int64_t> saved[] = {
      {"hands_played", 4}, {"hands_won", 3},        {"royal_flushes_won", 2},        {"jackpots_won", 1},
      {"total_wins", 1},   {"consecutive_wins", 1}, {"highest_win_lowBits", 427'550}};
  for (const auto& [name, count] : saved) {
    EXPECT_EQ(host.preferences.stored["stat_video_poker_" + name], PreferenceValue(count)) << name;
  }
  VideoPokerStats::AddRoundPlayed(100, 1, "Deuces Wild");
  // The later win of 100 coins leaves the record alone, and the getter turns coins into cash:
  // 427,550 / 100 = 4275.5.
  EXPECT_EQ(VideoPokerStats::GetBiggestCashWin(), 4275.5);
}

TEST_F(VideoPokerStatsTest, ARunEndsWithALossOrARestart) {
  // Two wins are running when the restart comes. Had they been carried over, the three wins after
  // it would make a run of 5 instead of 3. The total does carry over: 5 + 3 + 1 = 9.
  for (int win : {1, 1, 1, 0, 1, 1}) VideoPokerStats::AddRoundPlayed(win, 1, "");
  Restart();
  for (int win : {1, 1, 1}) VideoPokerStats::AddRoundPlayed(win, 1, "");
  EXPECT_EQ(VideoPokerStats::GetConsecutiveWins(), 3);

  VideoPokerStats::AddRoundPlayed(1, 1, "");
  EXPECT_EQ(VideoPokerStats::GetConsecutiveWins(), 4);
  EXPECT_EQ(VideoPokerStats::GetTotalWins(), 9);
}

}  // namespace
}  // namespace Dervanto
