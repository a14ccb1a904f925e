#include "framework/core/Owed.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "framework/core/Cash.h"
#include "framework/core/Coins.h"
#include "framework/core/Json.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/StoredValues.h"
#include "framework/core/WhenSaved.h"
#include "framework/ui/Toasts.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

constexpr char kKey[] = "owed_coins";

struct Debt {
  DebtId id;
  std::string kind;
  std::int64_t coins;
};

struct Ledger {
  std::vector<Debt> debts;
  DebtId nextId = 1;
  bool damaged = false;  // Something stored was dropped, and is set aside before the ledger is written over.
};

// Ids count up from 1, one for each debt ever owed, and none comes near this in a lifetime of play. It is far
// enough below the top of the range that counting past it can't overflow. A ledger that reaches it (only a
// damaged record could) goes on from the lowest free id.
constexpr DebtId kLastId = std::numeric_limits<DebtId>::max() / 2;

struct Registry {
  std::map<std::string, DebtKind, std::less<>> kinds;
  // Every id given out in this run, paid or not: none is given out again, so that a stale id pays nothing.
  std::set<DebtId> madeThisRun;
  // Where the next id is looked for, also after the record has emptied.
  DebtId nextId = 1;
};

Registry& Known() { return engine::PerGame<Registry>(); }

const DebtKind* FindKind(std::string_view name) {
  const auto found = Known().kinds.find(name);
  return found == Known().kinds.end() ? nullptr : &found->second;
}

bool IsSound(const Debt& debt) {
  const DebtKind* kind = FindKind(debt.kind);
  return kind && debt.coins > 0 && debt.coins <= kind->mostCoins;
}

bool IsFree(const Ledger& ledger, DebtId id) {
  return !Known().madeThisRun.contains(id) &&
         std::ranges::find(ledger.debts, id, &Debt::id) == ledger.debts.end();
}

// The first free id from the ledger's next one on, past the last id round to the first.
DebtId TakeId(Ledger& ledger) {
  DebtId id = std::clamp<DebtId>(ledger.nextId, 1, kLastId + 1);
  for (; id > kLastId || !IsFree(ledger, id); ++id) {
    if (id > kLastId) {
      LogWarning("The ids of coins owed have reached their limit; going on from the lowest free one");
      id = 0;
    }
  }
  ledger.nextId = id + 1;
  return id;
}

// An id as the number that it stands for, so that ids equal as numbers are one id, whether written as 1, 1.0
// or "1". Anything else is compared as it is.
nlohmann::json AsNumber(const nlohmann::json& id) {
  if (!id.is_string()) return id;
  const std::string& text = id.get_ref<const std::string&>();
  if (const auto whole = ParseInt64(text)) return *whole;
  if (const auto number = ParseDouble(text)) return *number;
  return id;
}

// What is stored, less whatever can't be paid; each fault is logged. A debt whose id is out of range is still
// owed, under a new id, and a next id that is missing or out of range goes on from the debts' ids.
Ledger Read() {
  Ledger ledger{.nextId = Known().nextId};
  if (!Prefs().HasKey(kKey)) return ledger;
  const auto json = ParseJsonObject(Prefs().GetString(kKey));
  if (!json || !json->contains("debts") || !(*json)["debts"].is_array()) {
    LogError("Dropping the unreadable record of coins owed: {}", Loggable(Prefs().GetString(kKey)));
    ledger.damaged = true;
    return ledger;
  }
  const auto next = JsonIntegerIn(*json, "next_id", 1, kLastId + 1);
  if (next) {
    ledger.nextId = std::max(*next, ledger.nextId);
  } else {
    LogWarning("The record of coins owed has no sound next id; going on from its debts");
  }

  std::vector<Debt> renumbered;
  std::vector<nlohmann::json> seenIds;
  for (const auto& entry : (*json)["debts"]) {
    const auto coins = entry.is_object() ? JsonIntegerAt(entry, "coins") : std::nullopt;
    Debt debt{0, entry.is_object() ? JsonTextAt(entry, "kind") : "", coins.value_or(0)};
    // A repeated id is a copy of one debt, which must not be paid twice.
    const nlohmann::json rawId =
        AsNumber(entry.is_object() ? entry.value("id", nlohmann::json()) : nlohmann::json());
    if (!IsSound(debt) || std::ranges::find(seenIds, rawId) != seenIds.end()) {
      LogError("Dropping a damaged record of coins owed: {}", Loggable(WriteJson(entry)));
      ledger.damaged = true;
      continue;
    }
    seenIds.push_back(rawId);
    if (const auto id = JsonIntegerIn(entry, "id", 1, kLastId)) {
      debt.id = *id;
      // A sound next id may lie below some debts once it has gone round; TakeId steps over them.
      if (!next) ledger.nextId = std::max(ledger.nextId, *id + 1);
      ledger.debts.push_back(std::move(debt));
    } else {
      LogWarning("Renumbering a debt whose id is out of range: {}", Loggable(WriteJson(entry)));
      renumbered.push_back(std::move(debt));
    }
  }
  for (Debt& debt : renumbered) {
    debt.id = TakeId(ledger);
    ledger.debts.push_back(std::move(debt));
  }
  return ledger;
}

void Write(const Ledger& ledger) {
  Known().nextId = ledger.nextId;
  if (ledger.damaged) SetAsideDamaged(kKey, {kKey});
  if (ledger.debts.empty()) {
    Prefs().DeleteKey(kKey);
  } else {
    nlohmann::json debts = nlohmann::json::array();
    for (const Debt& debt : ledger.debts) {
      debts.push_back({{"id", debt.id}, {"kind", debt.kind}, {"coins", debt.coins}});
    }
    Prefs().SetString(kKey, WriteJson(nlohmann::json{{"next_id", ledger.nextId}, {"debts", debts}}));
  }
}

}  // namespace

void RegisterDebtKind(DebtKind kind) {
  std::string name = kind.name;
  Known().kinds.insert_or_assign(std::move(name), std::move(kind));
}

DebtId OweCoins(const Preferences::Batch&, std::string_view kind, std::int64_t coins) {
  const DebtKind* known = FindKind(kind);
  if (!known) throw std::invalid_argument(fmt::format("No debt of the kind '{}' is registered", kind));
  if (coins <= 0 || coins > known->mostCoins) {
    throw std::invalid_argument(fmt::format("A debt of {} coins is outside what '{}' can owe", coins, kind));
  }
  Ledger ledger = Read();
  const DebtId id = TakeId(ledger);
  ledger.debts.push_back({id, std::string(kind), coins});
  Known().madeThisRun.insert(id);
  Write(ledger);
  return id;
}

DebtId OweWithoutMark(std::string_view kind, std::int64_t coins) {
  const Preferences::Batch batch(Prefs());
  return OweCoins(batch, kind, coins);
}

bool PayDebt(DebtId id) { return PayPartOfDebt(id, std::numeric_limits<std::int64_t>::max()) > 0; }

std::int64_t PayPartOfDebt(DebtId id, std::int64_t coins) {
  Ledger ledger = Read();
  const auto debt = std::ranges::find(ledger.debts, id, &Debt::id);
  if (debt == ledger.debts.end() || coins <= 0) return 0;
  const std::int64_t paid = std::min(coins, debt->coins);
  const Preferences::Batch batch(Prefs());
  AddCoins(batch, paid);
  debt->coins -= paid;
  if (debt->coins == 0) ledger.debts.erase(debt);
  Write(ledger);
  return paid;
}

void ForgetDebt(const Preferences::Batch&, DebtId id) {
  Ledger ledger = Read();
  if (std::erase_if(ledger.debts, [id](const Debt& debt) { return debt.id == id; })) Write(ledger);
}

bool IsOwed(std::string_view kind) {
  return std::ranges::any_of(Read().debts, [kind](const Debt& debt) { return debt.kind == kind; });
}

std::optional<DebtId> FindDebtOfThisRun(std::string_view kind) {
  for (const Debt& debt : Read().debts) {
    if (debt.kind == kind && Known().madeThisRun.contains(debt.id)) return debt.id;
  }
  return std::nullopt;
}

void SettleEarlierDebts() {
  if (!Prefs().HasKey(kKey)) return;
  Ledger ledger = Read();
  std::vector<std::string> credited;
  {
    const Preferences::Batch batch(Prefs());
    std::erase_if(ledger.debts, [&](const Debt& debt) {
      if (Known().madeThisRun.contains(debt.id)) return false;
      AddCoins(batch, debt.coins);
      credited.push_back(fmt::format("{} {}", FindKind(debt.kind)->label, FormatDollars(debt.coins)));
      LogInfo("Paid {} coins still owed for {}", debt.coins, debt.kind);
      return true;
    });
    // Also rewrites a record that held only damaged entries, so that they are not logged again.
    Write(ledger);
  }
  if (credited.empty()) return;
  std::string message = "Credited";
  for (std::size_t i = 0; i < credited.size(); ++i) message += (i ? ", " : ": ") + credited[i];
  // Said once it is stored: while the store fails, the coins are not yet the player's for good.
  if (auto* toasts = ToastController::Instance()) {
    WhenSaved(*toasts, [message] { ToastController::ShowToast(message); });
  }
}

}  // namespace Dervanto
