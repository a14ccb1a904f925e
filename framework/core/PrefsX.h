// The stored forms of values that the preference store cannot hold directly. Saved games depend on these
// forms byte for byte. Nothing here flushes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Dervanto.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {

class PrefsX {
 public:
  // Two 32-bit entries, key + "_lowBits" and key + "_highBits". A missing half reads as that of the fallback.
  // A damaged half (one that is there but is no 32-bit integer) reads as 0, with a warning, so that the
  // other half keeps what it holds.
  static void SetLong(std::string_view key, std::int64_t value);
  static std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) {
    return TryGetLong(key, fallback).value_or(fallback);
  }
  // None when no half is sound and one is damaged.
  static std::optional<std::int64_t> TryGetLong(std::string_view key, std::int64_t fallback = 0);
  // Whether a half is there but is no 32-bit integer.
  static bool IsDamagedLong(std::string_view key);
  static bool HasLong(std::string_view key);
  // Whether there is an entry, or a 64-bit value, under the key.
  static bool HasKey(std::string_view key) { return Prefs().HasKey(key) || HasLong(key); }

  // 1 or 0.
  static void SetBool(std::string_view key, bool value);
  static bool GetBool(std::string_view key, bool fallback = false);

  // Lists are Base64 of a type byte and little-endian data. A setter logs an error, keeps the old value and
  // gives false for an empty list. A getter gives an empty list for a missing key, and logs an error as well
  // for a corrupt one.
  static bool SetFloatArray(std::string_view key, const std::vector<float>& values);
  static std::vector<float> GetFloatArray(std::string_view key);
  static bool SetIntArray(std::string_view key, const std::vector<int>& values);
  static std::vector<int> GetIntArray(std::string_view key);
  static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
  static std::vector<bool> GetBoolArray(std::string_view key);
  // An entry of more than 255 UTF-16 units is refused too.
  static bool FitsStringArray(std::string_view entry);
  static bool SetStringArray(std::string_view key, const std::vector<std::string>& values);
  static std::vector<std::string> GetStringArray(std::string_view key);
  // The same, but none for a corrupt list, which is thereby told apart from an empty one.
  static std::optional<std::vector<std::string>> TryGetStringArray(std::string_view key);

  // A list of four floats. Anything shorter reads as (0, 0, 0, 0).
  static bool SetColor(std::string_view key, const Color& color);
  static Color GetColor(std::string_view key);
};

}  // namespace Dervanto
