/*
 * Cuts, searches, formats and converts text. Cutting and searching decode the UTF-8 first, so that
 * counts and positions refer to characters rather than bytes, and cuts are encoded again
 * afterwards. Failures differ: formatting falls back to its source text, while the URI and Base64
 * conversions throw.
 */
#include "Plugins/Ventrik/Foundation/VentrikExtensions_String.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/engine/Host.h"
#include "platform/engine/Log.h"
#include "platform/engine/Text.h"

namespace Kelmar {

using namespace engine;

namespace {

// Where the last `count` characters begin.
std::size_t StartOfLast(const std::u32string& text, std::size_t count) {
  // The clamp keeps the unsigned subtraction from wrapping: for five characters a count of 2 gives
  // 3, and a count of 9 gives 0.
  return text.size() - std::min(count, text.size());
}

// Cuts the text at the first `mark`, and gives what followed it.
std::string CutAt(std::string_view& text, char mark) {
  // The caller's view is shortened in place, and an absent mark leaves it alone. An absent mark
  // and one with nothing after it both give "".
  const std::size_t at = text.find(mark);
  if (at == text.npos) return "";
  const std::string rest(text.substr(at + 1));
  text = text.substr(0, at);
  return rest;
}

bool IsScheme(std::string_view text) {
  // The characters are taken as unsigned because the ctype functions are undefined for negative
  // values, which bytes above 127 can be.
  const auto fits = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])) &&
         std::ranges::all_of(text, fits);
}

}  // namespace

std::string VentrikExtensions_String::GetFirst(std::string_view source, std::size_t count) {
  return EncodeUtf8(DecodeUtf8(source).substr(0, count));
}

std::string VentrikExtensions_String::GetLast(std::string_view source, std::size_t count) {
  const std::u32string text = DecodeUtf8(source);
  return EncodeUtf8(text.substr(StartOfLast(text, count)));
}

std::string VentrikExtensions_String::RemoveLast(std::string_view source, std::size_t count) {
  // For "abcde" and 2, StartOfLast gives 3, and the first three characters remain.
  return GetFirst(source, StartOfLast(DecodeUtf8(source), count));
}

std::vector<int> VentrikExtensions_String::AllIndexesOf(std::string_view str, std::string_view value,
                                                        StringComparison comparison) {
  // An empty text would match without moving the search on, and the loop below would never end.
  if (value.empty())
    throw std::invalid_argument("the string to find may not be empty. Parameter name: value");
  const bool ignoreCase = comparison == StringComparison::OrdinalIgnoreCase;
  const auto characters = [=](std::string_view text) {
    return DecodeUtf8(ignoreCase ? ToLower(text) : text);
  };
  const std::u32string text = characters(str);
  const std::u32string wanted = characters(value);

  std::vector<int> positions;
  // The search resumes behind the match, so "aa" in "aaaa" is found at 0 and 2, not at 1.
  for (auto at = text.find(wanted); at != text.npos; at = text.find(wanted, at + wanted.size())) {
    positions.push_back(static_cast<int>(at));
  }
  return positions;
}

std::string VentrikExtensions_String::UppercaseFirst(std::string_view source) {
  return source.empty() ? "" : ToUpper(source.substr(0, 1)).append(source.substr(1));
}

std::string VentrikExtensions_String::SafeFormat(std::string_view source, fmt::format_args args) {
  try {
    // A malformed pattern or a missing argument makes fmt throw format_error, which is a
    // std::runtime_error.
    return fmt::vformat(source, args);
  } catch (const std::runtime_error& error) {
    Log(LogLevel::Warning, error.what());
    return std::string(source);
  }
}

void VentrikExtensions_String::CopyToClipboard(std::string_view source) {
  GetHost().desktop.SetClipboard(std::string(source));
}

Uri VentrikExtensions_String::CovertToURI(std::string_view source) {
  const std::size_t colon = source.find(':');
  if (colon == source.npos || !IsScheme(source.substr(0, colon))) {
    throw std::invalid_argument("Not a URI: " + std::string(source));
  }
  Uri uri{ToLower(source.substr(0, colon))};
  std::string_view rest = source.substr(colon + 1);
  // The fragment is cut before the query because it may itself contain a "?": "p?a#b?c" gives the
  // fragment "b?c", the query "a" and the path "p".
  uri.fragment = CutAt(rest, '#');
  uri.query = CutAt(rest, '?');
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    // Without a further slash the authority takes all that is left and the path is empty; "host/p"
    // gives "host" and "/p".
    uri.authority = rest.substr(0, rest.find('/'));
    rest.remove_prefix(uri.authority.size());
  }
  uri.path = rest;
  return uri;
}

std::string VentrikExtensions_String::FromBytes(std::string_view /*source*/, const Bytes& data) {
  return EncodeUtf8(DecodeUtf8(std::string(data.begin(), data.end())));
}

VentrikExtensions_String::Bytes VentrikExtensions_String::BytesFromBase64String(std::string_view source) {
  const std::optional<std::string> bytes = DecodeBase64(source);
  if (!bytes) throw std::invalid_argument("The text is not Base64");
  return ToBytes(*bytes);
}

}  // namespace Kelmar
