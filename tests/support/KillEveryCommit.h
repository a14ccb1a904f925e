// Ends the game after each commit that one action of the player makes, as a store that dies after its Nth
// commit would, starts it again on what was stored by then, and checks what a gaming machine promises:
//
//   - nothing is lost or paid twice: the coins, plus what is owed, plus what the stored rounds hold, move
//     only from where they stood before the action towards where the whole action takes them, and a restart
//     ends at one of the amounts that the action passes through from that commit on;
//   - an outcome shows only once its round is stored, and one that was on the screen just before the next
//     commit (the latest moment that a kill leaves exactly those commits) shows again after the restart,
//     unchanged, unless its round was settled by then;
//   - a reward is paid once: tried again after the restart, it pays nothing more if the restart kept it
//     (paid or owed), and pays it if the kill lost all of it; neither a mark stored without its coins nor
//     coins stored without their mark can go unnoticed.
//
// The action is played once, uninterrupted: each commit's store is kept, with what the screen showed before
// it, and each is then started on in turn. The outcomes are those that tools/stress/Outcomes.h reads.
//
//   TEST_F(KillEveryCommitTest, Deal) {
//     KillAfterEveryCommit({.name = "deal", .prepare = [&] { SitDown(); }, .act = [&] { Tap("DealButton");
//     ... }});
//   }
#pragma once

#include <functional>
#include <string>

#include "tests/support/GameTest.h"

namespace testing {

struct PlayerAction {
  std::string name;
  // From a new player's first start, up to where the action begins.
  std::function<void()> prepare;
  // The taps and waits of the action, until it has finished.
  std::function<void()> act;
  // After a restart: what a player does to see what waits, such as opening a dialog. The game is given
  // time to finish what it resumes by itself before and after.
  std::function<void()> resume = [] {};
  // After `resume`, for an action that pays a reward once: the player tries it again, as far as the game
  // still offers it. Without it, the restart is not played on.
  std::function<void()> again;
  // The reward is drawn when it is given, as the daily wheel's wedge is: tried again after a kill that left
  // nothing of it stored, it may pay another amount, never shown before.
  bool againDrawsAnew = false;
  // Commits the action must make at least; an action that saves nothing tests nothing.
  int leastCommits = 1;
};

class KillEveryCommitTest : public GameTest {
 protected:
  // Fails the test on each check that does not hold, naming the commit after which it failed.
  void KillAfterEveryCommit(const PlayerAction& action);

  // Seconds that a restart is given, before and after `resume`.
  double settleSeconds = 12;
};

}  // namespace testing
