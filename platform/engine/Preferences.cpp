/*
 * Keeps the current values in memory and, beside them, the changes that storage has not yet
 * accepted. A change goes into both maps; a flush commits the second and empties it only on
 * success, so that a failed commit is tried again whole. Nested batches share one undo list, in
 * which a batch owns the entries from its mark onward. Leaving a batch by an exception rolls back
 * to that mark, and the normal end of the outermost one flushes.
 */
#include "platform/engine/Preferences.h"

#include <exception>
#include <utility>

#include "platform/engine/Runtime.h"

namespace engine {

Preferences& Prefs() { return Runtime::Get().preferences; }

std::string_view Describe(SaveProblem problem) {
  switch (problem) {
    case SaveProblem::NoSpace:
      return "the disk is full";
    case SaveProblem::NoPermission:
      return "the game may not write to its data folder";
    case SaveProblem::Other:
      break;
  }
  return "the data folder can't be written";
}

Preferences::Preferences(PreferenceBackend& backend) : backend_(backend), values_(backend.Load()) {}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<std::int64_t>(key);
  // A stored number outside the range of int, such as 3000000000, reads as the fallback instead of
  // being cut short.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<double>(key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

// Only the first change of a key in a batch needs remembering; a later one would remember the batch's own.
void Preferences::Remember(std::string_view key) {
  if (openBatches_ == 0) return;
  // An inner batch remembers what the outer one had made of the key, so that it can put that back alone.
  for (std::size_t index = marks_.back(); index < undo_.size(); ++index) {
    if (undo_[index].key == key) return;
  }
  Undo undo{.key = std::string(key)};
  if (const auto value = values_.find(key); value != values_.end()) undo.value = value->second;
  // The outer optional says whether the key had an unsaved change at all; a present outer with an
  // empty inner one is a deletion still waiting to be stored.
  if (const auto change = unsaved_.find(key); change != unsaved_.end()) undo.unsaved = change->second;
  undo_.push_back(std::move(undo));
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  const auto found = values_.find(key);
  // Types are compared too, so an integer 1 over a stored 1.0 counts as a change.
  if (found != values_.end() && found->second == value) return;
  // Must come before the maps change, since it copies what they hold now.
  Remember(key);
  ++revision_;
  values_.insert_or_assign(std::string(key), value);
  unsaved_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  Remember(key);
  ++revision_;
  unsaved_.insert_or_assign(std::string(key), std::nullopt);
  // Erased last, because the key passed in may be a view of the string that this frees.
  values_.erase(found);
}

void Preferences::Discard(std::size_t undoMark) {
  if (undo_.size() > undoMark) ++revision_;
  // Newest first, because an inner batch that ended normally leaves its entries here and a key can
  // appear twice. If the outer batch turned 5 into 7 and the inner one 7 into 9, this puts back 7,
  // then 5.
  while (undo_.size() > undoMark) {
    Undo& undo = undo_.back();
    if (undo.value) {
      values_.insert_or_assign(undo.key, std::move(*undo.value));
    } else {
      values_.erase(undo.key);
    }
    if (undo.unsaved) {
      unsaved_.insert_or_assign(undo.key, std::move(*undo.unsaved));
    } else {
      unsaved_.erase(undo.key);
    }
    undo_.pop_back();
  }
}

bool Preferences::Flush() {
  if (openBatches_ > 0) return false;
  try {
    if (!unsaved_.empty()) backend_.Commit(unsaved_);
    unsaved_.clear();
  } catch (const std::exception& error) {
    const auto* known = dynamic_cast<const SaveError*>(&error);
    const SaveProblem problem = known ? known->problem : SaveProblem::Other;
    LogError("Could not save the preferences, and will try again at the next save: {}", error.what());
    const bool news = !failure_;
    failure_ = problem;
    failureDetail_ = error.what();
    // Emitted after the failure is recorded, so that listeners can read it, and not repeated for
    // further failures in a row.
    if (news) failureChanged.Emit();
    return false;
  }
  if (failure_) {
    LogInfo("The preferences are saved again");
    failure_.reset();
    failureDetail_.clear();
    failureChanged.Emit();
  }
  return true;
}

Preferences::Batch::Batch(Preferences& preferences)
    : preferences_(preferences),
      undoMark_(preferences.undo_.size()),
      exceptionsAtStart_(std::uncaught_exceptions()) {
  ++preferences_.openBatches_;
  preferences_.marks_.push_back(undoMark_);
}

Preferences::Batch::~Batch() {
  --preferences_.openBatches_;
  preferences_.marks_.pop_back();
  // Compared with the count at the start, since a batch may be opened by a destructor while
  // another exception is already unwinding.
  if (std::uncaught_exceptions() > exceptionsAtStart_) {
    if (preferences_.undo_.size() == undoMark_) return;
    preferences_.Discard(undoMark_);
    LogWarning("A batch of preferences was left by an exception, and its changes are discarded");
    preferences_.discarded.Emit();
    return;
  }
  // The undo entries stay for the outer batch, which may still have to roll them back.
  if (preferences_.openBatches_ > 0) return;
  preferences_.undo_.clear();
  preferences_.Flush();
}

}  // namespace engine
