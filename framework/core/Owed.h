// Coins that the player has been promised and not yet been paid. Whatever marks a reward as given (a stored
// "given" flag, a restarted timer, a used-up request) writes, in the same flush, either the reward's coins or
// a debt here; the reward pays its debt when the player collects it. A debt that a kill or a quit left
// behind is paid at the next start, once, with a toast that says what was credited.
//
// The debts are kept as JSON under the key "owed_coins":
//   {"next_id":4,"debts":[{"id":3,"kind":"welcome_gift","coins":500}]}
// A record that can't be read, or an entry of an unknown kind or of an amount that its kind can't owe, is
// logged and dropped without paying. An entry whose id is missing or out of range, or a record whose next id
// is, is logged and repaired: the debt is still owed, under a new id. Ids are bounded far below the top of
// their range; a ledger that reaches the bound goes on from the lowest id that is free, and never gives out
// again an id that it gave out in this run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Dervanto.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {

struct DebtKind {
  std::string name;        // As stored: "welcome_gift"
  std::string label;       // As the toast names it: "Welcome gift"
  std::int64_t mostCoins;  // The most that one debt of the kind can be; a larger one is damaged.
};

// Each layer registers the kinds that it owes when it is installed, before the first frame.
void RegisterDebtKind(DebtKind kind);

using DebtId = std::int64_t;

// Stores the debt in the batch that stores the reward's mark. Throws std::invalid_argument for an
// unregistered kind or an amount outside 1 to mostCoins.
DebtId OweCoins(const Preferences::Batch& batch, std::string_view kind, std::int64_t coins);
DebtId OweCoins(const Preferences::Batch&&, std::string_view, std::int64_t) = delete;
// The same in a flush of its own, for a reward that no stored mark records as given (a video watched, a
// dialog that pays what it was opened with), so that nothing else has to be saved with the debt.
DebtId OweWithoutMark(std::string_view kind, std::int64_t coins);
// Credits a debt still owed and forgets it, in one flush; false, with nothing changed, when it was already
// paid or forgotten.
bool PayDebt(DebtId id);
// For a reward paid in parts, such as pick-ups that each carry a share: credits up to `coins` of a debt still
// owed and lowers it by as much, in one flush, and forgets it once nothing is left. Gives what it credited,
// 0 when the debt was paid or forgotten already.
std::int64_t PayPartOfDebt(DebtId id, std::int64_t coins);
// Forgets a debt without paying it, in the batch that does whatever took its place: the promise was withdrawn
// before the player could collect, or is kept in another way.
void ForgetDebt(const Preferences::Batch& batch, DebtId id);
void ForgetDebt(const Preferences::Batch&&, DebtId) = delete;
// Whether any debt of that kind is still owed.
bool IsOwed(std::string_view kind);
// A debt of that kind that this run made and still owes, for a reward that is owed before the dialog that
// pays it exists. An earlier run's debts are left to SettleEarlierDebts.
std::optional<DebtId> FindDebtOfThisRun(std::string_view kind);

// Pays, in one flush, every debt that was owed before this run began, and shows what was credited. Debts
// made in this run are left to the rewards that made them. Called once the scene is up.
void SettleEarlierDebts();

}  // namespace Dervanto
