// One life of the game on a real data folder, in a process that may be killed. It keeps a journal of these
// lines:
//
//   opening                the store is being opened, and mended if it is damaged
//   opened MICROSECONDS    it is open, after so long
//   errand NAME            what the player does from now on
//   tap NAME               the control that the errand presses next
//   clock SECONDS          the errand moves the wall clock
//   saving DIGEST COINS OWED DIALOG [KEY...]
//                          a commit begins, which will leave the store so, owing so many coins; it is made
//                          under that dialog ("-" for none) and changes those carried-over keys
//   saved                  it has ended
//   balance COINS          what the game holds, between two frames
//   show PLACE=VALUE       an outcome has appeared on the screen, as tools/stress/Outcomes.h names it
//   hide PLACE             it has gone
//   unrecorded PLACE=VALUE it appeared while its round was neither stored nor settled
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Preferences.h"
#include "tools/stress/Journal.h"

namespace tools {

// SIGKILL comes `delay` after the life begins to open the store or, when aimed, after the start of a commit
// of a new balance.
struct Doom {
  bool aimed;
  std::chrono::microseconds delay;
};

struct Life {
  std::string folder;
  engine::Ticks start;
  // The machine's boot, and how long it has been running.
  std::string bootId;
  engine::Ticks sinceBoot = 0;
  std::uint64_t seed;
  bool buys;  // A purchase ends the offer of videos for good.
  // Without one the player collects every reward and quits in good order.
  std::optional<Doom> doom;

  void Live(Journal& journal) const;
};

// Tells one state of the store from another. The report of a mending, which the game deletes once the
// player has read it, is left out: a mending that kept everything leaves the record as it was.
std::size_t Digest(const engine::PreferenceMap& stored);

}  // namespace tools
