// The notice of a damaged saved game ("SAVED GAME DAMAGED"): what the player is told of the damage that the
// game found, and could not undo, in the stored record.
//
// Each thing to tell is kept in the store until the player has closed the notice that told it: the report of
// a mended store (platform/engine/SalvageReport.h), written by the preference backend, and the marks below,
// each written in the flush that acts on its damage. So a kill at any moment leaves it to be told at the next
// start. The notice opens on the first screen, once the dialogs are loaded, and again whenever something
// new is noted later, such as a damaged round found at its table. Closing it deletes what it told.
#pragma once

#include <functional>
#include <string_view>

namespace Dervanto {

// The balance could not be read and starts again as a new player's: lost with a mended store, or stored in
// halves that the game can't have written and of which too little is sound.
inline constexpr char kBalanceLostKey[] = "salvaged_store_balance_lost";
// Part of the balance could not be read, and it goes on from the part that is sound: that amount, as
// decimal text.
inline constexpr char kBalancePartKeptKey[] = "damaged_balance_kept";
// The waiting rounds that were dropped unpaid because their records could not be read: a JSON list of what
// the player is told of each.
inline constexpr char kDroppedRoundsKey[] = "dropped_rounds_untold";

// Notes what to tell of a dropped record, such as "The keno round that you were playing could not be read,
// ...". For the flush that deletes the record, so that it is stored with it; the notice opens by itself
// once the game is running.
void NoteDroppedRound(std::string_view told);

// Called once, when the first screen can show dialogs: opens the notice if there is anything to tell, and
// from then on whenever something is noted. `whenTold` runs whenever the player has closed a notice, and
// nothing more is left to tell.
void BeginTellingOfDamage(std::function<void()> whenTold);
// Whether a notice is open. The start-up offer waits for it.
bool IsDamageNoticeOpen();

}  // namespace Dervanto
