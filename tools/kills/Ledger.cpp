#include "tools/kills/Ledger.h"

#include <fmt/core.h>

#include <sstream>

#include "tools/kills/Life.h"
#include "tools/stress/Stress.h"

namespace tools {

Ledger::Ledger(Tally& tally) : tally_(tally), saved_{Digest({}), -1} {}

void Ledger::EnterLife(std::string_view journal, const engine::PreferenceMap& found, bool killed) {
  errand_ = &Arrival();
  changedInLife_.clear();
  shown_.clear();
  State next{};
  bool saving = false;
  std::istringstream lines{std::string(journal)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "errand") {
      Begin(line.substr(kind.size() + 1));
    } else if (kind == "show" || kind == "hide" || kind == "unrecorded") {
      See(kind, line.substr(kind.size() + 1));
    } else if (kind == "saving") {
      words >> next.digest >> next.coins >> next.owed >> next.dialog;
      next.carried.clear();
      next.forgotten.clear();
      for (std::string key; words >> key;) {
        if (key.ends_with(kForgotten)) {
          key.pop_back();
          next.forgotten.insert(key);
        }
        next.carried.push_back(key);
      }
      ExpectShownBefore(next.carried);
      saving = true;
    } else if (kind == "saved") {
      Commit(next);
      ForgetShownOf(next.carried);
      saving = false;
    } else if (std::int64_t balance; kind == "balance" && words >> balance && balance != saved_.coins) {
      throw Failure(fmt::format("During '{}' the game holds {} coins and has saved {}", errand_->name,
                                balance, saved_.coins));
    }
  }

  if (killed) ++tally_.killsByErrand[errand_->name];
  if (saving) {
    const bool lasted = Digest(found) == next.digest;
    ++(lasted ? tally_.killsInCommitThatLasted : tally_.killsInCommitThatDidNot);
    if (lasted) {
      Commit(next);
      ForgetShownOf(next.carried);
    }
  }
  if (Digest(found) != saved_.digest) {
    throw Failure(fmt::format("The store is not as its last commit left it. It had {} coins and has {}",
                              saved_.coins, StoredCoins(found).value_or(-1)));
  }
  NoteLeftOver(found);
  if (!killed && !leftBy_.empty()) {
    throw Failure(fmt::format("A quit in good order left '{}' to the next run, from '{}'",
                              leftBy_.begin()->first, leftBy_.begin()->second->name));
  }
  if (!killed && !owedSights_.empty()) {
    const auto& [outcome, errand] = *owedSights_.begin();
    throw Failure(fmt::format("A kill during '{}' showed {} = {}, and no life since has shown it again",
                              errand->name, outcome.first, outcome.second));
  }
  if (killed) {
    for (const auto& outcome : shown_) {
      if (HoldsRoundOf(found, outcome.first)) owedSights_.emplace(outcome, errand_);
    }
  }
}

// What the screen showed goes with the store as it stood: a commit that changes a round moves it on (the draw
// that it stores replaces the dealt cards), and what still shows after it is journaled again.
void Ledger::ForgetShownOf(const std::vector<std::string>& carried) {
  std::erase_if(shown_, [&](const auto& outcome) {
    const auto keys = RoundKeysOf(outcome.first);
    return std::ranges::any_of(
        carried, [&](const std::string& key) { return std::ranges::find(keys, key) != keys.end(); });
  });
}

void Ledger::See(std::string_view kind, std::string_view outcome) {
  const std::size_t equals = outcome.rfind('=');
  const std::string place(outcome.substr(0, equals));
  const std::string value(equals == outcome.npos ? "" : outcome.substr(equals + 1));
  if (kind == "unrecorded") {
    throw Failure(fmt::format("During '{}' the game showed {} = {} before storing its round", errand_->name,
                              place, value));
  }
  if (kind == "hide") {
    shown_.erase(place);
    return;
  }
  shown_[place] = value;
  owedSights_.erase({place, value});
}

void Ledger::ExpectShownBefore(const std::vector<std::string>& carried) const {
  for (const auto& [outcome, errand] : owedSights_) {
    const auto keys = RoundKeysOf(outcome.first);
    const bool changes = std::ranges::any_of(
        carried, [&](const std::string& key) { return std::ranges::find(keys, key) != keys.end(); });
    if (changes) {
      throw Failure(
          fmt::format("A kill during '{}' showed {} = {}, and '{}' changed its round without "
                      "showing it again",
                      errand->name, outcome.first, outcome.second, errand_->name));
    }
  }
}

void Ledger::NoteLeftOver(const engine::PreferenceMap& found) {
  for (const std::string_view key : CarriedOverKeys()) {
    if (!found.contains(key)) {
      leftBy_.erase(std::string(key));
    } else if (!leftBy_.contains(key) || (changedInLife_.contains(key) && !HoldsRound(key))) {
      leftBy_.insert_or_assign(std::string(key), errand_);
    }
  }
}

const Errand* Ledger::Payee(const State& next) {
  const Errand* payee = errand_;
  for (const Errand& errand : Rewards()) {
    if (std::ranges::find(errand.dialogs, next.dialog) != errand.dialogs.end()) payee = &errand;
  }
  if (!errand_->buys && buyer_ && std::ranges::count(next.carried, kCreditedPurchasesKey)) payee = buyer_;
  for (const std::string& key : next.carried) {
    const bool first = changedInLife_.insert(key).second;
    const auto left = leftBy_.find(key);
    if (left == leftBy_.end()) continue;
    // A debt that an earlier life left is settled by the first commit that changes it. A round that it left
    // is finished by each commit that changes the round's record until one forgets it: a round that comes
    // back after DRAW was pressed stores its draw before it is paid, and a bonus stores each of its free
    // rounds.
    if (!HoldsRound(key)) {
      if (first) payee = left->second;
    } else {
      payee = left->second;
      if (next.forgotten.contains(key)) leftBy_.erase(left);
    }
  }
  return payee;
}

void Ledger::Begin(std::string_view errandName) {
  for (const auto group : {std::span(&Arrival(), 1), Rewards(), Games()}) {
    for (const Errand& errand : group) {
      if (errand.name == errandName) errand_ = &errand;
    }
  }
  if (errand_->per == Errand::Per::Attempt) paid_.erase(errand_);
  if (errand_->buys) buyer_ = errand_;
}

void Ledger::Commit(const State& next) {
  // The record's first commit brings the starting coins, which pay for nothing, and may owe a gift already.
  const std::int64_t gain =
      saved_.coins < 0 ? next.owed : next.coins + next.owed - saved_.coins - saved_.owed;
  const Errand* payee = Payee(next);
  saved_ = next;
  if (gain == 0) return;
  if (gain > 0) ++tally_.paymentsByErrand[payee->name];
  if (payee->per == Errand::Per::Nothing) {
    // A stake that a kill could lose: the round that it pays for is not stored with it.
    if (gain < 0 && std::ranges::none_of(next.carried, HoldsRound)) {
      throw Failure(
          fmt::format("'{}' took a stake of {} coins without storing its round", payee->name, -gain));
    }
    // A round is paid by the commit that forgets it, or that stores the free round that follows it.
    if (gain > 0 && std::ranges::none_of(next.carried, HoldsRound)) {
      throw Failure(fmt::format("'{}' paid {} coins for no stored round", payee->name, gain));
    }
    // A stored round is finished once: the first commit of a later life that changes it pays for it.
    if (gain < 0 && payee != errand_) {
      throw Failure(fmt::format("Finishing a round of '{}' cost the player {} coins", payee->name, -gain));
    }
    return;
  }
  if (gain < 0) throw Failure(fmt::format("'{}' has cost the player {} coins", payee->name, -gain));

  Paid& paid = paid_[payee];
  ++paid.payments;
  paid.coins += gain;
  if (payee->coins ? paid.coins > payee->coins : paid.payments > 1) {
    throw Failure(fmt::format("'{}' was paid more than once: {} coins in {} payments", payee->name,
                              paid.coins, paid.payments));
  }
}

void Ledger::CloseDay(bool bought, bool lastDay) {
  for (const Errand& errand : Rewards()) {
    // A purchase ends the offer of videos for good.
    const bool offered =
        !(bought && errand.name == "video") && (lastDay || errand.per != Errand::Per::Player);
    const Paid& paid = paid_[&errand];
    if (errand.certain && offered && (paid.payments == 0 || paid.coins < errand.coins)) {
      throw Failure(fmt::format("'{}' was not paid in full: {} coins", errand.name, paid.coins));
    }
  }
  if (const Paid& paid = paid_[&Arrival()]; paid.coins < Arrival().coins) {
    throw Failure(fmt::format("The day's arrival was not paid in full: {} coins", paid.coins));
  }
  std::erase_if(paid_, [](const auto& entry) { return entry.first->per == Errand::Per::Day; });
}

}  // namespace tools
