/*
 * Checks that a kill at any commit of a player's action neither loses nor doubles its reward. The
 * action first runs undisturbed while a hook records a moment for each commit. The game is then
 * restarted from every moment in turn, left to settle, resumed and, where the action allows, tried
 * again. Moment 0 is the state before the action and moment n the one after commit n, and `worth`
 * shares these indexes.
 */
#include "tests/support/KillEveryCommit.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "tools/stress/Outcomes.h"

namespace testing {
namespace {

using engine::PreferenceChanges;
using engine::PreferenceMap;
using tools::Outcomes;
using tools::OutcomeWatch;
using tools::StoredWorth;

// What a kill just before the action's next commit leaves behind, and what the screen showed then.
struct Moment {
  PreferenceMap stored;
  std::map<std::string, std::string, std::less<>> files;
  engine::Ticks killedAt = 0;
  Outcomes shown;
};

// Takes the map by value, so the caller's stays as it was; a change without a value removes its
// key.
PreferenceMap Applied(PreferenceMap stored, const PreferenceChanges& changes) {
  for (const auto& [key, value] : changes) {
    if (value) {
      stored[key] = *value;
    } else {
      stored.erase(key);
    }
  }
  return stored;
}

}  // namespace

void KillEveryCommitTest::KillAfterEveryCommit(const PlayerAction& action) {
  SCOPED_TRACE(action.name);
  Start();
  action.prepare();

  // The uninterrupted run.
  std::vector<Moment> moments{{host.preferences.stored, host.data.files}};
  OutcomeWatch watch;
  watch.Begin(host.preferences.stored);
  driver().afterFrame = [&] { watch.Look(host.preferences.stored); };
  // A commit ends the last moment, so its time, screen and files are brought up to date before the
  // next is added.
  host.preferences.onCommit = [&](const PreferenceChanges& changes) {
    moments.back().killedAt = host.clock.now;
    moments.back().shown = watch.now();
    // What the game wrote to its data folder since the commit before, such as a purchase that the shop
    // keeps while saving fails, is there too.
    moments.back().files = host.data.files;
    moments.push_back({Applied(host.preferences.stored, changes), host.data.files});
  };
  action.act();
  // Both hooks go before Quit, so that what quitting writes isn't counted as a commit of the
  // action. No commit closes the last moment, so that is done by hand.
  host.preferences.onCommit = nullptr;
  driver().afterFrame = nullptr;
  moments.back().killedAt = host.clock.now;
  moments.back().shown = watch.now();
  moments.back().files = host.data.files;
  Quit();

  const int commits = static_cast<int>(moments.size()) - 1;
  ASSERT_GE(commits, action.leastCommits) << "The action saved too little to be tested";
  EXPECT_EQ(watch.unrecorded(), std::vector<std::string>{}) << "shown before its round was stored";

  std::vector<std::int64_t> worth;
  for (const Moment& moment : moments) worth.push_back(StoredWorth(moment.stored));
  const std::string path =
      fmt::format("the coins, owed and held along the action: {}", fmt::join(worth, ", "));
  for (int commit = 1; commit <= commits; ++commit) {
    // The sum may only move towards its end: 100, 130, 150 passes, while 100, 130, 120, 150 fails
    // at commit 2, as 120 isn't between 130 and 150.
    const auto [least, most] = std::minmax(worth[commit - 1], worth.back());
    EXPECT_TRUE(worth[commit] >= least && worth[commit] <= most)
        << "Commit " << commit << " moves away from where the action ends; " << path;
  }

  log.Allow("still owed");
  for (int kept = 0; kept <= commits; ++kept) {
    SCOPED_TRACE(fmt::format("killed after commit {} of {}", kept, commits));
    const Moment& moment = moments[kept];
    host.preferences.stored = moment.stored;
    host.data.files = moment.files;
    host.clock.now = moment.killedAt;

    // No frame runs yet, so the watch is in place before the first one.
    Start(0);
    OutcomeWatch after;
    after.Look(host.preferences.stored);
    driver().afterFrame = [&] { after.Look(host.preferences.stored); };
    Wait(settleSeconds);
    action.resume();
    Wait(settleSeconds);
    // Where the restart has brought the sum by itself; the retry may only move it if nothing was given.
    const std::int64_t restarted = StoredWorth(host.preferences.stored);
    if (action.again) {
      action.again();
      Wait(settleSeconds);
    }
    driver().afterFrame = nullptr;

    EXPECT_EQ(tools::Unshown(moment.shown, moment.stored, after), std::vector<std::string>{})
        << "shown before the kill, and not after the restart";
    EXPECT_EQ(after.unrecorded(), std::vector<std::string>{}) << "shown before its round was stored";
    // Quitting comes before the sum is read, so that whatever it writes is counted.
    Quit();
    const std::int64_t ends = StoredWorth(host.preferences.stored);
    if (!action.again) {
      // Searching from `kept` on means no stored commit may be undone: with sums 100, 130, 150 and
      // a kill after commit 1, ending at 130 or 150 passes and 100 fails.
      EXPECT_TRUE(std::find(worth.begin() + kept, worth.end(), ends) != worth.end())
          << "The restart ends at " << ends << "; " << path;
      continue;
    }
    EXPECT_TRUE(std::find(worth.begin() + kept, worth.end(), restarted) != worth.end())
        << "The restart comes to " << restarted << "; " << path;
    // If the retry draws a new reward, any gain will do; otherwise it must end at a sum the
    // undisturbed run reached. With sums 100, 130, 150, ending at 140 passes only in the first
    // case.
    if (restarted == worth.front()) {
      // Nothing of the reward survived the kill, so nothing may mark it as given either.
      const bool paid =
          action.againDrawsAnew
              ? ends > worth.front()
              : ends != worth.front() && std::find(worth.begin() + 1, worth.end(), ends) != worth.end();
      EXPECT_TRUE(paid) << "Tried again after the restart, the reward ends at " << ends
                        << " rather than paid; " << path;
    } else {
      EXPECT_EQ(ends, restarted) << "Tried again after the restart, the reward is paid a second time; "
                                 << path;
    }
  }
}

}  // namespace testing
