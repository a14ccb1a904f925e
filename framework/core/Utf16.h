// Lengths in UTF-16 units, in which stored lists and the backend measure a text.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/engine/Text.h"

namespace Dervanto {

inline std::size_t Utf16Units(char32_t character) { return character > 0xFFFF ? 2 : 1; }

inline std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const char32_t character : engine::DecodeUtf8(text)) units += Utf16Units(character);
  return units;
}

}  // namespace Dervanto
