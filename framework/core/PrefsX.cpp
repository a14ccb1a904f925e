/*
 * Packs 64-bit integers, flags, lists and colours into the integer and text entries of the
 * preference store, and checks them when they are read back. Float and int lists share SetWords
 * and GetWords, and a colour is a float list; bool and string lists have layouts of their own. A
 * list setter builds its whole block before it writes, so a refused list leaves the old entry
 * untouched. A list getter checks that the key is there, then the block's form, then its type
 * byte, and only then reads the data.
 */
#include "framework/core/PrefsX.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include "framework/core/StoredValues.h"
#include "framework/core/Utf16.h"
#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

// The first byte of a list's block. 4 to 7 are reserved for vectors and colours.
enum ListType : char { kFloatList, kIntList, kBoolList, kStringList };

constexpr std::size_t kWordSize = 4;
// The type byte, then the number of flags as a word: the packed bits alone could not tell 9 flags
// from 16.
constexpr std::size_t kBoolHeaderSize = 1 + kWordSize;
// The length of an entry is stored in a single byte.
constexpr std::size_t kMaxEntryUnits = 255;
constexpr char kSeparator = '|';

std::string LowKey(std::string_view key) { return std::string(key) + "_lowBits"; }
std::string HighKey(std::string_view key) { return std::string(key) + "_highBits"; }

// The lower bound lets negative words through: a low half of 4294967295 is stored as -1.
std::optional<int> StoredWord(std::string_view key) {
  return StoredInt(key, std::numeric_limits<int>::min());
}

// Lowest byte first, whatever the machine's own byte order: 258 becomes the bytes 2, 1, 0, 0.
void AppendWord(std::string& block, std::uint32_t word) {
  for (std::size_t i = 0; i < kWordSize; ++i) block += static_cast<char>(word >> 8 * i);
}

// The caller makes sure that four bytes follow `at`. Without the cast to unsigned char, a byte
// above 127 could be sign-extended and set the higher bytes too.
std::uint32_t WordAt(std::string_view block, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < kWordSize; ++i) {
    word |= std::uint32_t{static_cast<unsigned char>(block[at + i])} << 8 * i;
  }
  return word;
}

bool RefuseEmpty(std::string_view key, std::string_view typeName) {
  LogError("The {} array cannot have 0 entries when setting {}", typeName, key);
  return false;
}

void ReportCorrupt(std::string_view key) { LogError("Corrupt preference file for {}", key); }

void ReportWrongType(std::string_view key, std::string_view typeName) {
  LogError("{} is not a {} array", key, typeName);
}

template <class T>
std::vector<T> Corrupt(std::string_view key) {
  ReportCorrupt(key);
  return {};
}

template <class T>
std::vector<T> WrongType(std::string_view key, std::string_view typeName) {
  ReportWrongType(key, typeName);
  return {};
}

template <class T>
bool SetWords(std::string_view key, const std::vector<T>& values, ListType type, std::string_view typeName) {
  if (values.empty()) return RefuseEmpty(key, typeName);
  std::string block(1, type);
  for (const T value : values) AppendWord(block, std::bit_cast<std::uint32_t>(value));
  Prefs().SetString(key, EncodeBase64(block));
  return true;
}

template <class T>
std::vector<T> GetWords(std::string_view key, ListType type, std::string_view typeName) {
  if (!Prefs().HasKey(key)) return {};
  const auto block = DecodeBase64(Prefs().GetString(key));
  // A type byte and whole words: three values make 13 bytes, and 13 % 4 is 1. An empty block fails
  // here as well, before front() would read it.
  if (!block || block->size() % kWordSize != 1) return Corrupt<T>(key);
  if (block->front() != type) return WrongType<T>(key, typeName);
  std::vector<T> values;
  for (std::size_t at = 1; at < block->size(); at += kWordSize) {
    values.push_back(std::bit_cast<T>(WordAt(*block, at)));
  }
  return values;
}

}  // namespace

// 5000000000 is stored as 705032704 in the low half and 1 in the high half. A negative value keeps
// its sign in the high half.
void PrefsX::SetLong(std::string_view key, std::int64_t value) {
  Prefs().SetInt(LowKey(key), static_cast<std::int32_t>(value));
  Prefs().SetInt(HighKey(key), static_cast<std::int32_t>(value >> 32));
}

std::optional<std::int64_t> PrefsX::TryGetLong(std::string_view key, std::int64_t fallback) {
  // A half that is there but not a 32-bit integer reads as 0 (StoredWord has logged it), so that the other
  // half still counts; only when neither half is sound is there no value.
  bool anySound = false;
  // Halves are handled as unsigned words, so that a low half stored as a negative integer does not
  // spill ones into the high half when the two are joined. A missing half does not count as sound.
  const auto half = [&anySound](const std::string& halfKey, std::int64_t missing) -> std::uint32_t {
    if (!Prefs().HasKey(halfKey)) return static_cast<std::uint32_t>(missing);
    const std::optional<int> word = StoredWord(halfKey);
    anySound |= word.has_value();
    return static_cast<std::uint32_t>(word.value_or(0));
  };
  const std::uint32_t low = half(LowKey(key), fallback);
  const std::uint32_t high = half(HighKey(key), fallback >> 32);
  // When both halves are missing nothing is damaged, and the fallback is put together again from
  // its own two halves.
  if (!anySound && IsDamagedLong(key)) return std::nullopt;
  return static_cast<std::int64_t>(std::uint64_t{high} << 32 | low);
}

// True as soon as one half is damaged, even where TryGetLong still gives a value because the other
// half is sound.
bool PrefsX::IsDamagedLong(std::string_view key) {
  return std::ranges::any_of(std::array{LowKey(key), HighKey(key)}, [](const std::string& halfKey) {
    return Prefs().HasKey(halfKey) && !StoredWord(halfKey);
  });
}

// SetLong writes both halves, so the low one stands for the pair.
bool PrefsX::HasLong(std::string_view key) { return Prefs().HasKey(LowKey(key)); }

void PrefsX::SetBool(std::string_view key, bool value) { Prefs().SetInt(key, value ? 1 : 0); }

// A stored integer other than 1 reads as false; the fallback serves only for an entry that is
// missing or unsound.
bool PrefsX::GetBool(std::string_view key, bool fallback) {
  const auto value = StoredWord(key);
  return value ? *value == 1 : fallback;
}

bool PrefsX::SetFloatArray(std::string_view key, const std::vector<float>& values) {
  return SetWords(key, values, kFloatList, "Float");
}

std::vector<float> PrefsX::GetFloatArray(std::string_view key) {
  return GetWords<float>(key, kFloatList, "Float");
}

bool PrefsX::SetIntArray(std::string_view key, const std::vector<int>& values) {
  return SetWords(key, values, kIntList, "Int32");
}

std::vector<int> PrefsX::GetIntArray(std::string_view key) { return GetWords<int>(key, kIntList, "Int32"); }

bool PrefsX::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  if (values.empty()) return RefuseEmpty(key, "bool");
  std::string block(1, kBoolList);
  AppendWord(block, values.size());
  // Nine flags need (9 + 7) / 8 = 2 bytes after the header, 7 in all. The new bytes are zero, so
  // the loop has only the true flags to set.
  block.resize(kBoolHeaderSize + (values.size() + 7) / 8);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Flag 10 is bit 2 of the second data byte.
    if (values[i]) block[kBoolHeaderSize + i / 8] |= static_cast<char>(1 << i % 8);
  }
  Prefs().SetString(key, EncodeBase64(block));
  return true;
}

std::vector<bool> PrefsX::GetBoolArray(std::string_view key) {
  if (!Prefs().HasKey(key)) return {};
  const auto block = DecodeBase64(Prefs().GetString(key));
  if (!block || block->size() < kBoolHeaderSize) return Corrupt<bool>(key);
  if (block->front() != kBoolList) return WrongType<bool>(key, "boolean");
  const std::size_t count = WordAt(*block, 1);
  // Checked before the list is allocated, so that a corrupt count can neither ask for a huge list
  // nor make the loop read past the block.
  if (count > (block->size() - kBoolHeaderSize) * 8) return Corrupt<bool>(key);
  std::vector<bool> values(count);
  for (std::size_t i = 0; i < count; ++i) values[i] = (*block)[kBoolHeaderSize + i / 8] >> i % 8 & 1;
  return values;
}

bool PrefsX::FitsStringArray(std::string_view entry) { return Utf16Length(entry) <= kMaxEntryUnits; }

bool PrefsX::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  if (values.empty()) return RefuseEmpty(key, "string");
  std::string block(1, kStringList);
  // Held as code points, while the lengths in the block count UTF-16 units: a character outside
  // the basic plane is one element here but adds two to its entry's length.
  std::u32string joined;
  for (const std::string& value : values) {
    const std::size_t units = Utf16Length(value);
    if (units > kMaxEntryUnits) {
      LogError("Strings cannot be longer than 255 characters when setting {}", key);
      return false;
    }
    block += static_cast<char>(units);
    joined += DecodeUtf8(value);
  }
  // The list "ab", "c" has the block 3, 2, 1 and is stored as "AwIB|abc". Base64 never contains
  // the separator, so the first one in the text ends the block, and entries may contain it freely.
  Prefs().SetString(key, EncodeBase64(block) + kSeparator + EncodeUtf8(joined));
  return true;
}

std::vector<std::string> PrefsX::GetStringArray(std::string_view key) {
  return TryGetStringArray(key).value_or(std::vector<std::string>{});
}

std::optional<std::vector<std::string>> PrefsX::TryGetStringArray(std::string_view key) {
  using Entries = std::vector<std::string>;
  if (!Prefs().HasKey(key)) return Entries{};
  const std::string text = Prefs().GetString(key);
  const std::size_t separator = text.find(kSeparator);
  const auto block = separator == std::string::npos ? std::nullopt : DecodeBase64(text.substr(0, separator));
  if (!block || block->empty()) {
    ReportCorrupt(key);
    return std::nullopt;
  }
  if (block->front() != kStringList) {
    ReportWrongType(key, "string");
    return std::nullopt;
  }

  const std::u32string joined = DecodeUtf8(text.substr(separator + 1));
  Entries values;
  std::size_t next = 0;
  // Read as unsigned, since lengths from 128 to 255 would be negative in a signed char.
  for (const unsigned char length : block->substr(1)) {
    const std::size_t first = next;
    std::size_t units = 0;
    while (units < length && next < joined.size()) units += Utf16Units(joined[next++]);
    // The units differ when the text runs out early, or when a two-unit character crosses the end
    // of an entry, as with a length of 1 before an emoji.
    if (units != length) {
      ReportCorrupt(key);
      return std::nullopt;
    }
    values.push_back(EncodeUtf8(joined.substr(first, next - first)));
  }
  return values;
}

bool PrefsX::SetColor(std::string_view key, const Color& color) {
  return SetFloatArray(key, {color.r, color.g, color.b, color.a});
}

Color PrefsX::GetColor(std::string_view key) {
  const std::vector<float> values = GetFloatArray(key);
  // Covers a missing key too; GetFloatArray has already logged a corrupt list or one of another
  // type.
  if (values.empty()) return Color::Clear();
  if (values.size() < 4 || !std::ranges::all_of(values, [](float value) { return std::isfinite(value); })) {
    ReportBadStoredValue(key);
    return Color::Clear();
  }
  return {values[0], values[1], values[2], values[3]};
}

}  // namespace Dervanto
