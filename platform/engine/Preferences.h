// The key-value store that holds all of the player's state. Reads come from memory; Flush hands everything
// changed since the last flush to the backend as one transaction.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
// A key with no value is to be deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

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

  void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
  void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);

  // A failure is logged, and its changes go with the next flush.
  void Flush();

  // Holds flushes back while it lives and flushes once at its end, so that coins and the mark that says
  // they were paid reach storage together even when their setters each flush.
  class [[nodiscard]] Batch {
   public:
    explicit Batch(Preferences& preferences) : preferences_(preferences) { ++preferences_.openBatches_; }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() {
      --preferences_.openBatches_;
      preferences_.Flush();
    }

   private:
    Preferences& preferences_;
  };

 private:
  void Set(std::string_view key, PreferenceValue value);
  template <class T>
  const T* Find(std::string_view key) const;

  PreferenceBackend& backend_;
  PreferenceMap values_;
  PreferenceChanges unsaved_;
  int openBatches_ = 0;
};

// The running game's store.
Preferences& Prefs();

}  // namespace engine
