#include "platform/engine/Preferences.h"

#include <utility>

#include "platform/engine/Runtime.h"

namespace engine {

Preferences& Prefs() { return Runtime::Get().preferences; }

Preferences::Preferences(PreferenceBackend& backend) : backend_(backend), values_(backend.Load()) {}

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<std::int64_t>(key);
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

void Preferences::Set(std::string_view key, PreferenceValue value) {
  const auto found = values_.find(key);
  if (found != values_.end() && found->second == value) return;
  values_.insert_or_assign(std::string(key), value);
  unsaved_.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  unsaved_.insert_or_assign(std::string(key), std::nullopt);
  values_.erase(found);
}

void Preferences::Flush() {
  if (openBatches_ > 0 || unsaved_.empty()) return;
  try {
    backend_.Commit(unsaved_);
    unsaved_.clear();
  } catch (const std::exception& failure) {
    LogError("Could not save the preferences, and will try again at the next save: {}", failure.what());
  }
}

}  // namespace engine
