// The key-value store that holds all of the player's state. Reads come from memory; Flush hands everything
// changed since the last stored flush to the backend as one transaction.
//
// Whatever must reach storage together (coins and the mark that says they were paid, a stake and the round it
// buys) is written under one Preferences::Batch, and the writes that must never go alone (coins without their
// save, a stored round, a debt) take the batch as an argument, so that they can't be made without one. Each
// of them deletes its overload for a temporary batch: `Owe(Preferences::Batch(Prefs()), ...)` would flush at
// the end of its own statement, apart from whatever the caller writes next, and so does not compile.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/Signal.h"

namespace engine {

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
// A key with no value is to be deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

// Why a commit could not be stored, in the terms that a player can act on.
enum class SaveProblem { NoSpace, NoPermission, Other };
// "the disk is full", "the game may not write to its data folder", "the data folder can't be written"
std::string_view Describe(SaveProblem problem);

// What a backend throws when it stores nothing. Any other exception counts as SaveProblem::Other.
class SaveError : public std::runtime_error {
 public:
  SaveError(SaveProblem problem, const std::string& what) : std::runtime_error(what), problem(problem) {}
  SaveProblem problem;
};

class PreferenceBackend {
 public:
  virtual ~PreferenceBackend() = default;
  virtual PreferenceMap Load() = 0;
  // Stores all of the changes, or none of them and throws.
  virtual void Commit(const PreferenceChanges& changes) = 0;
};

class Preferences {
 public:
  explicit Preferences(PreferenceBackend& backend);

  // A missing key, or a value of another type, reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const { return values_.contains(key); }
  const PreferenceMap& All() const { return values_; }
  // Moves on with every change to what All() holds: a key set to another value, one deleted, a batch
  // discarded. So a reader that parses a stored value in every frame can keep what it made of it for as long
  // as this stays the same. A new game's store counts from nought again: keep such things per game.
  std::uint64_t Revision() const { return revision_; }

  void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
  void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);

  // Stores every change not yet stored, unless a batch is open; true when nothing is left unstored. A failure
  // is logged and kept: its changes go with the next flush, and the store counts as failing until a flush
  // succeeds. Nothing is lost that way while the game runs, but a quit would lose it, so the game stops play
  // while the store fails (see Failure).
  bool Flush();
  // Whether every change has reached storage.
  bool IsSaved() const { return unsaved_.empty(); }
  // What went wrong with the latest flush, while no flush has succeeded since.
  std::optional<SaveProblem> Failure() const { return failure_; }
  // The backend's own words for it, for the log.
  const std::string& FailureDetail() const { return failureDetail_; }
  // Heard when a flush fails after the store has been sound, and again when one succeeds after failures.
  Signal<> failureChanged;
  // Heard after a batch has discarded its changes, so that whatever mirrors stored values reads them again.
  Signal<> discarded;

  // Holds flushes back while it lives and flushes once at its end, so that its writes reach storage together
  // even when their setters each flush. A batch that an exception ends discards every change made while it
  // was open, in memory as well, and stores nothing of it: half of a payment is never saved.
  class [[nodiscard]] Batch {
   public:
    explicit Batch(Preferences& preferences);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch();

    Preferences& preferences() const { return preferences_; }

   private:
    Preferences& preferences_;
    std::size_t undoMark_;
    int exceptionsAtStart_;
  };
  bool InBatch() const { return openBatches_ > 0; }

 private:
  // What a key held before a batch first changed it, to put back should the batch be discarded.
  struct Undo {
    std::string key;
    std::optional<PreferenceValue> value;
    std::optional<std::optional<PreferenceValue>> unsaved;
  };

  void Set(std::string_view key, PreferenceValue value);
  void Remember(std::string_view key);
  void Discard(std::size_t undoMark);
  template <class T>
  const T* Find(std::string_view key) const;

  PreferenceBackend& backend_;
  PreferenceMap values_;
  std::uint64_t revision_ = 0;
  PreferenceChanges unsaved_;
  int openBatches_ = 0;
  std::vector<Undo> undo_;
  std::vector<std::size_t> marks_;  // Where each open batch's undo begins, innermost last.
  std::optional<SaveProblem> failure_;
  std::string failureDetail_;
};

// The running game's store.
Preferences& Prefs();

}  // namespace engine
