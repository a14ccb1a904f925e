// A round that was charged is finished, and paid once, however the game ended while its balls fell.
#include "games/videopoker/controls/BetPerCredit.h"
#include "tests/games/keno/KenoTest.h"

namespace Dervanto {
namespace {

constexpr char kRecordKey[] = "keno_waiting_round";
const Picks kFour{5, 17, 42, 66};

// KillWhileSettling ends the game twice: once during the round, and again while the next start is
// still finishing it.
enum class End { Kill, Quit, KillWhileSettling };

class KenoWaitingRoundTest : public KenoTest {
 protected:
  // The game stops between two frames: whatever was not flushed is gone.
  void Kill() {
    // Quitting may write more on its way out. Putting the earlier copy back afterwards throws that
    // away, which leaves just what had been flushed when the game stopped.
    const engine::PreferenceMap flushed = host.preferences.stored;
    Quit();
    host.preferences.stored = flushed;
  }
  // Ends the game in the given way and starts it anew. It returns once the game is up, when a
  // waiting round may still be falling, so callers wait for the controls themselves.
  void EndAndStartAgain(End end) {
    if (end == End::Quit) {
      Quit();
    } else {
      Kill();
    }
    if (end == End::KillWhileSettling) {
      Start(0.4);  // The round is still falling.
      // The record has to outlast the start that picks it up. Were it removed before the round is
      // finished, this second kill would lose the round.
      ASSERT_TRUE(host.preferences.stored.contains(kRecordKey));
      Kill();
    }
    StartInLobby();
  }
  // Looks at the host's store rather than at the game's preferences, so it tells what a new start
  // would find.
  bool Waits() { return host.preferences.stored.contains(kRecordKey); }
};

TEST_F(KenoWaitingRoundTest, ARoundCutShortIsPaidOnceAtItsTableAtTheNextStart) {
  struct Mode {
    const char* game;
    std::vector<int> pays;  // For the four picks, at bet one.
  };
  // The index is the number of hits, from none to all four. The two games differ only at four
  // hits, which shows whether the round was paid from its own game's table.
  const Mode modes[] = {{"keno", {0, 0, 2, 5, 100}}, {"keno4card", {0, 0, 2, 5, 91}}};
  for (const Mode& mode : modes) {
    for (const End end : {End::Kill, End::Quit, End::KillWhileSettling}) {
      SCOPED_TRACE(fmt::format("{} {}", mode.game, static_cast<int>(end)));
      Enter(mode.game);
      Tap("Erase");
      Pick(kFour);
      Tap("BetOne");
      // Taken after the bet is raised to two credits but before the round is charged, so the sums
      // below include the charge.
      const std::int64_t before = Coins();
      const std::int64_t rounds = RoundsPlayed();
      const std::size_t history = History().size();
      Tap("StartButton");
      Wait(0.5);
      ASSERT_EQ(Coins(), before - 2 * kBet);
      StoreBetPerCredit(5000);  // It is paid at the bet that it was charged at.

      EndAndStartAgain(end);
      EXPECT_EQ(Screen(), mode.game);
      WaitForControls();
      // Exactly one draw of 20 is added, even when the round was interrupted twice.
      ASSERT_EQ(History().size(), history + 20);
      const Draw draw = LastDraws(1).front();
      // The charge of two credits is already gone, and the win counts twice the table. Three hits,
      // for example, give 2 * 5 - 2 = 8 credits, or 800 coins.
      EXPECT_EQ(Coins(), before + (2 * mode.pays[Hits(kFour, draw)] - 2) * kBet);
      EXPECT_EQ(RoundsPlayed(), rounds + 1);
      EXPECT_EQ(Text("Ball20"), std::to_string(draw.back()));
      EXPECT_FALSE(Waits());

      const std::int64_t paid = Coins();
      // Killing the game once more shows that the payment and the removal of the record were both
      // flushed: the coins stay, and the next start doesn't return to the round.
      Kill();
      StartInLobby();
      EXPECT_NE(Screen(), mode.game);
      EXPECT_EQ(Coins(), paid);
      EXPECT_EQ(RoundsPlayed(), rounds + 1);
      StoreBetPerCredit(kBet);
    }
  }
}

// While the store fails, a round that has been charged waits: no ball falls, and nothing starts another
// round, until its flush succeeds.
TEST_F(KenoWaitingRoundTest, NoBallFallsBeforeTheRoundIsStored) {
  Enter("keno");
  Tap("Erase");
  Pick(kFour);
  log.Allow("Could not save the preferences");
  // Makes each commit fail, so neither the charge nor the record reaches the store.
  host.preferences.onCommit = [](const engine::PreferenceChanges&) {
    throw engine::SaveError(engine::SaveProblem::NoSpace, "disk full");
  };
  const std::int64_t before = Coins();
  Tap("StartButton");
  Wait(3);
  EXPECT_FALSE(Has("Ball1"));
  EXPECT_FALSE(CanTap("StartButton") || CanTap("MenuButton"));
  // The charge already shows in the running game although it couldn't be saved.
  EXPECT_EQ(Coins(), before - kBet);

  host.preferences.onCommit = nullptr;
  // With the hook gone, this flush succeeds, and that is what releases the waiting round.
  Prefs().Flush();
  WaitForControls();
  ASSERT_TRUE(Has("Ball20"));
  EXPECT_EQ(Text("Ball20"), std::to_string(LastDraws(1).front().back()));
  EXPECT_FALSE(Waits());
}

TEST_F(KenoWaitingRoundTest, ABonusCutShortPlaysItsFreeRoundsAtTheNextStart) {
  // Indexed by hits, from 0 to 7.
  constexpr int kPays[] = {0, 0, 0, 1, 3, 6, 80, 500};  // For seven picks.
  const Picks seven{3, 14, 25, 36, 47, 58, 80};
  const auto pay = [&](const Draw& draw) { return kPays[Hits(seven, draw)]; };
  Enter("kenoBonus");
  Pick(seven);
  for (const End end : {End::Kill, End::Quit}) {
    SCOPED_TRACE(static_cast<int>(end));
    // A bonus comes by chance, so rounds are played until its panel opens.
    do {
      Tap("StartButton");
      WaitUntil([this] { return CanTap("MenuButton") || Has("BonusPanel"); });
    } while (!Has("BonusPanel"));
    // Read once the panel is open. The sum below adds only the ten free draws, so the pay of the
    // round that opened the bonus must already be in here.
    const std::int64_t before = Coins();
    const std::int64_t rounds = RoundsPlayed();
    // Stops partway: some of the ten free rounds are already drawn and the others are outstanding.
    // The half second more puts the end inside a round.
    WaitUntil([this] { return Text("SpinsLeft") == "6"; });
    Wait(0.5);
    StoreBetPerCredit(5000);

    EndAndStartAgain(end);
    EXPECT_EQ(Screen(), "kenoBonus");
    WaitUntil([this] { return !Has("BonusPanel"); });
    int won = 0;
    for (const Draw& draw : LastDraws(10)) won += pay(draw);
    // The ten draws span both runs of the game. Coins rise by three times their table pay while
    // the win line shows twice it: a sum of 4 gives 1200 coins and BONUS WIN 8.
    EXPECT_EQ(Coins(), before + 3 * won * kBet);
    EXPECT_EQ(Text("Win"), fmt::format("BONUS WIN {}", 2 * won));
    // One more than the ten free rounds, as the round that opened the bonus isn't counted yet when
    // the panel appears.
    EXPECT_EQ(RoundsPlayed(), rounds + 11);
    EXPECT_FALSE(Waits());
    WaitForControls();
    StoreBetPerCredit(kBet);
  }
}

TEST_F(KenoWaitingRoundTest, ARecordThatCantBeRightIsDroppedUnpaid) {
  // Fills in a record's fields as raw text, so that a case can hold values of the wrong kind, such
  // as 1.5 coins.
  const auto record = [](std::string_view mode, std::string_view coins, std::string_view cards,
                         std::string_view draw, std::string_view extra = "") {
    return fmt::format(R"({{"mode":"{}","coins_per_credit":{},"cards":[{}],"draw":[{}]{}}})", mode, coins,
                       cards, draw, extra);
  };
  const std::string draw = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20";
  const std::string card = R"({"picks":[1,2,30],"bet":2})";
  const std::string sound = record("keno", "100", card, draw);
  // Nearly all of these are the sound record with one thing changed, so a case that gets through
  // points to the check that let it pass. They cover text that isn't an object, an unknown game,
  // picks off the board or repeated, a bet or coin value out of range, a second card in a one-card
  // game, a draw of 21 or with a repeat, and free rounds that don't fit.
  const std::string damaged[] = {
      "{not json",
      R"("keno")",
      record("keno9", "100", card, draw),
      record("keno", "100", R"({"picks":[1,2,81],"bet":2})", draw),
      record("keno", "100", R"({"picks":[1,2,2],"bet":2})", draw),
      record("keno", "100", R"({"picks":[1,2,3],"bet":11})", draw),
      record("keno", "100", R"({"picks":[],"bet":2})", draw),
      record("keno", "100", card + "," + card, draw),
      record("keno", "0", card, draw),
      record("keno", "-100", card, draw),
      record("keno", "1.5", card, draw),
      record("keno", "10001", card, draw),  // Above the bet selector's highest denomination.
      record("keno", "100", card, draw + ",21"),
      record("keno", "100", card, "1,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"),
      record("keno", "100", card, draw, R"(,"free":{"left":3,"total":0})"),
      record("kenoBonus", "100", card, draw, R"(,"free":{"left":10,"total":0})"),
  };
  const std::string lobby = Screen();
  const std::int64_t coins = Coins();
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    // Written straight into the store, as if an earlier run had left it there.
    host.preferences.stored[kRecordKey] = text;
    log.Allow("Dropping the damaged record of a waiting keno round");
    StartInLobby();
    EXPECT_EQ(Screen(), lobby);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(RoundsPlayed(), 0);
    EXPECT_FALSE(Waits());
  }
  // One message for each case, so a record is reported once and isn't met again at the next start.
  EXPECT_EQ(log.Count("Dropping the damaged record of a waiting keno round"), std::ssize(damaged));

  // The same form, when sound, is played: two hits on three picks, at bet two.
  host.preferences.stored[kRecordKey] = sound;
  StartInLobby();
  EXPECT_EQ(Screen(), "keno");
  WaitForControls();
  EXPECT_EQ(RoundsPlayed(), 1);
  // The whole win is added with no bet taken off, because a record stands for a round that was
  // charged before.
  EXPECT_EQ(Coins(), coins + 2 * 2 * 100);
  EXPECT_FALSE(Waits());
}

}  // namespace
}  // namespace Dervanto
