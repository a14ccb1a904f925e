// Text helpers for the editor tooling. Texts are UTF-8, and counts and positions are in characters.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kelmar {

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

struct Uri {
  std::string scheme;
  std::string authority;
  std::string path;
  std::string query;
  std::string fragment;
};

class VentrikExtensions_String {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // A count past the end means the whole text.
  static std::string GetFirst(std::string_view source, std::size_t count);
  static std::string GetLast(std::string_view source, std::size_t count);
  static std::string RemoveLast(std::string_view source, std::size_t count);
  // Occurrences do not overlap. Throws std::invalid_argument for an empty `value`.
  static std::vector<int> AllIndexesOf(std::string_view str, std::string_view value,
                                       StringComparison comparison);
  static std::string UppercaseFirst(std::string_view source);

  // Fills in "{0}" and the like. When that fails it logs a warning and gives `source`.
  template <class... Args>
  static std::string SafeStringFormat(std::string_view source, const Args&... args) {
    return SafeFormat(source, fmt::make_format_args(args...));
  }

  static void CopyToClipboard(std::string_view source);
  // Throws std::invalid_argument for a text that is no absolute URI.
  static Uri CovertToURI(std::string_view source);

  static Bytes ToBytes(std::string_view source) { return {source.begin(), source.end()}; }
  static std::string FromBytes(std::string_view source, const Bytes& data);
  // Throws std::invalid_argument for a text that is not Base64.
  static Bytes BytesFromBase64String(std::string_view source);

 private:
  static std::string SafeFormat(std::string_view source, fmt::format_args args);
};

}  // namespace Kelmar
