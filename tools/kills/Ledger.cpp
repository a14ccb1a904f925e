#include "tools/kills/Ledger.h"

#include <fmt/core.h>

#include <sstream>

#include "tools/kills/Life.h"
#include "tools/stress/Stress.h"

namespace tools {

Ledger::Ledger(Tally& tally) : tally_(tally), saved_{Digest({}), -1} {}

void Ledger::EnterLife(std::string_view journal, const engine::PreferenceMap& found, bool killed) {
  errand_ = &Arrival();
  settling_.clear();
  State next{};
  bool saving = false;
  std::istringstream lines{std::string(journal)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "errand") {
      Begin(line.substr(kind.size() + 1));
    } else if (kind == "owed") {
      std::string debtKind;
      std::int64_t coins = 0;
      words >> debtKind >> coins;
      for (const Errand& errand : Rewards()) {
        if (!errand.debtKind.empty() && errand.debtKind == debtKind) settling_.emplace_back(&errand, coins);
      }
    } else if (kind == "saving") {
      words >> next.digest >> next.coins;
      saving = true;
    } else if (kind == "saved") {
      Commit(next);
      saving = false;
    } else if (std::int64_t balance; words >> balance && balance != saved_.coins) {
      throw Failure(fmt::format("During '{}' the game holds {} coins and has saved {}", errand_->name,
                                balance, saved_.coins));
    }
  }

  if (killed) ++tally_.killsByErrand[errand_->name];
  if (saving) {
    const bool lasted = Digest(found) == next.digest;
    ++(lasted ? tally_.killsInCommitThatLasted : tally_.killsInCommitThatDidNot);
    if (lasted) Commit(next);
  }
  if (Digest(found) != saved_.digest) {
    throw Failure(fmt::format("The store is not as its last commit left it. It had {} coins and has {}",
                              saved_.coins, StoredCoins(found).value_or(-1)));
  }
}

void Ledger::Begin(std::string_view errandName) {
  for (const auto group : {std::span(&Arrival(), 1), Rewards(), Games()}) {
    for (const Errand& errand : group) {
      if (errand.name == errandName) errand_ = &errand;
    }
  }
  if (errand_->per == Errand::Per::Attempt) paid_.erase(errand_);
}

void Ledger::Commit(const State& next) {
  std::int64_t gain = saved_.coins < 0 ? 0 : next.coins - saved_.coins;
  saved_ = next;
  for (const auto& [errand, coins] : std::exchange(settling_, {})) {
    Account(*errand, coins);
    gain -= coins;
  }
  Account(*errand_, gain);
}

void Ledger::Account(const Errand& errand, std::int64_t gain) {
  if (gain == 0) return;
  if (gain > 0) ++tally_.paymentsByErrand[errand.name];
  if (errand.per == Errand::Per::Nothing) return;
  if (gain < 0) throw Failure(fmt::format("'{}' has cost the player {} coins", errand.name, -gain));

  Paid& paid = paid_[&errand];
  ++paid.payments;
  paid.coins += gain;
  if (errand.coins ? paid.coins > errand.coins : paid.payments > 1) {
    throw Failure(fmt::format("'{}' was paid more than once: {} coins in {} payments", errand.name,
                              paid.coins, paid.payments));
  }
}

void Ledger::CloseDay() {
  for (const Errand& errand : Rewards()) {
    const Paid& paid = paid_[&errand];
    if (errand.certain && (paid.payments == 0 || paid.coins < errand.coins)) {
      throw Failure(fmt::format("'{}' was not paid in full: {} coins", errand.name, paid.coins));
    }
  }
  std::erase_if(paid_, [](const auto& entry) { return entry.first->per == Errand::Per::Day; });
}

}  // namespace tools
