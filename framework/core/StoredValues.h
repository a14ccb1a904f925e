// Checked reading of the preference store. A value of the wrong type or outside its range is logged as a
// warning ("Ignoring the bad stored value of <key>", once for each key) and reads as absent. Nothing here
// flushes but the dropping of a damaged record.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Dervanto.h"
#include "framework/core/StoredRecord.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {

// Both ends are included:  StoredInt("video_poker_deal_speed", 0, 3).value_or(1)
std::optional<int> StoredInt(std::string_view key, int min = 0, int max = std::numeric_limits<int>::max());
// In the two-entry form of PrefsX.
std::optional<std::int64_t> StoredLong(std::string_view key, std::int64_t min = 0,
                                       std::int64_t max = std::numeric_limits<std::int64_t>::max());
// Finite, and not negative.
std::optional<float> StoredAmount(std::string_view key);
std::optional<std::string> StoredText(std::string_view key);
// A once-only mark, such as "four_card_keno_coins_migrated": whether it is there. One that is there but is no
// integer is logged and still counts, since what it marks was done.
bool HasMark(std::string_view key);
// Sets the mark in the batch that stores what it marks (the coins of an award, the debt that owes them), so
// that neither reaches storage without the other. `value` is for a mark that also says something, such as the
// stars of a rating.
void WriteMark(const Preferences::Batch& batch, std::string_view key, int value = 1);
void WriteMark(const Preferences::Batch&&, std::string_view, int = 1) = delete;
// A flag that only doing something sets, such as "payer": true for 1, false for 0 or none, and true as well,
// with a warning, for a value that is there but is neither.
bool StoredFlag(std::string_view key);
// For a check of the caller's own, such as a list's length.
void ReportBadStoredValue(std::string_view key);

// Copies the entries that are there, as they are, into one JSON text under `base` + "_damaged" (or
// "_damaged_2" and on, should that be taken), so that whatever is written over them next does not lose them.
// Gives the key it used. Nothing is deleted.
std::string SetAsideDamaged(std::string_view base, std::initializer_list<std::string_view> keys);

// A UTC time, kept as a decimal tick count.
std::optional<Ticks> StoredTime(std::string_view key);
void StoreTime(std::string_view key, Ticks time);
// Either way from now; stops at the ends of the calendar. Beside it, under "<key>_boot" and so in the same
// commit, go the boot id and the boot clock's reading at which the wait ends: see StoredDeadline.
void StoreTimeFromNow(std::string_view key, std::int64_t seconds);
// The whole seconds left on a stored timer. 0 means that it has run out, or was never set.
std::int64_t SecondsUntilStoredTime(std::string_view key);

// What one credit can cost, as the bet selector offers it: cents, then whole dollars. The highest is the most
// that the game stores as a bet per credit, so a stored one above it is damaged.
inline constexpr std::array kCentBets{1, 5, 10, 25, 50};
inline constexpr std::array kDollarBets{1, 2, 5, 10, 25, 100};
inline constexpr std::int64_t kMostBetPerCredit =
    std::int64_t{kDollarBets.back()} * DefaultAppSpecificConstants::BET_AMOUNT_MULTIPLIER;

// The end of a wait that is never longer than `intervalSeconds`, as a wall-clock time.
//
// Beside the deadline, under "<key>_boot", lie the boot id and the boot clock's reading at which the wait
// ends. In that boot the wait is measured by the boot clock alone, which the player can't set: a wall clock
// moved either way, also across restarts of the game, neither shortens nor lengthens it, and the time left
// never goes up. That holds while the deadline is the one that the reading was kept for, and while the
// reading leaves no more than the interval to wait.
//
// Otherwise (after a new boot, for a deadline that an older version stored, or one whose boot reading is
// damaged) the wall clock tells the time left, once; from then on the boot clock measures it, as above
// (kept under "<key>_boot", to be saved with the next flush). A stored end further ahead than the interval
// can then only come from a clock that reads wrong: set back since the end was stored, or set ahead when it
// was. While it does, the wait reads as the interval from the moment it was first seen so, and runs down
// from there, also across a new boot: that end is kept under "<key>_while_clock_wrong" (to be saved with the
// next flush). The stored end itself is never changed here, and once the clock reads right again it holds
// as it was, and its shortened wait is forgotten. Only a new end that the game stores (a bonus collected, an
// offer opened) replaces it. A stored end that can't be read counts as one further ahead: its reward was
// given, and a damaged mark must not give it again.
//
// The timer buttons call this in every frame, so each of the three records is parsed only once after each
// change to the store (Preferences::Revision); the clocks are read at every call.
std::optional<Ticks> StoredDeadline(std::string_view key, std::int64_t intervalSeconds);
// The whole seconds left until it; 0 when it has passed, or none is stored.
std::int64_t SecondsUntilDeadline(std::string_view key, std::int64_t intervalSeconds);

// The coins that one credit costs, in video poker and in keno; at least 1.
std::int64_t BetPerCredit();
// The same, but none when no sound value is stored.
std::optional<std::int64_t> StoredBetPerCredit();

inline constexpr char kNextHourlyBonusTimeKey[] = "next_hourly_bonus_time";
inline bool IsHourlyBonusReady() {
  return SecondsUntilDeadline(kNextHourlyBonusTimeKey, AppSpecificConstants::HourlyBonusTime) == 0;
}

}  // namespace Dervanto
