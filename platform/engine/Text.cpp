/*
 * Formats and parses numbers, and converts text to and from UTF-8 and Base64, as well as into
 * percent-encoding and printable log lines. It keeps no state and does not depend on the locale.
 * Signed amounts are split into Sign and Magnitude before formatting. Both readers of UTF-8 loop
 * over TakeCharacter, which removes at least one byte per call, so malformed text can't stall
 * them.
 */
#include "platform/engine/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t kReplacementCharacter = 0xfffd;

std::uint64_t Magnitude(std::int64_t value) {
  // Negated as unsigned, because the lowest int64 has no positive counterpart: it gives
  // 9223372036854775808 without overflow.
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

const char* Sign(std::int64_t value) { return value < 0 ? "-" : ""; }

std::string Grouped(std::uint64_t value) {
  // The higher groups come from the recursion, and the last is padded to three digits: 1005000
  // becomes "1,005" and then ",000".
  return value < 1000 ? std::to_string(value) : fmt::format("{},{:03}", Grouped(value / 1000), value % 1000);
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus, so one plus is dropped. In "+-5" it stays, which makes
  // the parse fail.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end must be reached too, or "12x" would pass as 12. Empty text fails through the error
  // code.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    // Changes ASCII letters alone; the bytes of longer UTF-8 characters lie outside the range and
    // pass through.
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return shifted;
}

// Takes one character off the front, or one byte when they are not UTF-8.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // Bytes 0x80 to 0xc1 either continue a character or could only start an overlong one, and those
  // above 0xf4 would start a code beyond 0x10ffff.
  if (lead < 0xc2 || lead > 0xf4) return kReplacementCharacter;

  const std::size_t following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
  // The mask keeps the payload of the lead byte: with two bytes following it is 0x0f. For e2 82 ac
  // the code grows from 2 to 0x82 to 0x20ac.
  char32_t code = lead & (0x3f >> following);
  for (std::size_t i = 0; i < following; ++i) {
    // Only the lead byte has been removed by now, so the bytes after it are read again as possible
    // starts of characters.
    if (i >= text.size() || (text[i] & 0xc0) != 0x80) return kReplacementCharacter;
    code = code << 6 | (text[i] & 0x3f);
  }
  constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, surrogates and codes past the end of Unicode: e0 80 80 would decode to
  // 0, below the least of 0x800 for three bytes.
  if (code < kLeast[following] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
    return kReplacementCharacter;
  text.remove_prefix(following);
  return code;
}

// Characters that would break a log line, or change how the rest of it reads.
bool NeedsEscape(char32_t code) {
  return code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x2028 || code == 0x2029 ||
         (code >= 0x200e && code <= 0x200f) || (code >= 0x202a && code <= 0x202e) ||
         (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string FormatGrouped(std::int64_t value) { return Sign(value) + Grouped(Magnitude(value)); }

std::string FormatHundredths(std::int64_t hundredths) {
  const std::uint64_t size = Magnitude(hundredths);
  return fmt::format("{}{}.{:02}", Sign(hundredths), Grouped(size / 100), size % 100);
}

// Leaves out a whole part of zero and trailing zeros: 150 gives "1.5", 5 gives ".05", 200 gives
// "2", and 0 gives an empty text.
std::string FormatHundredthsShort(std::int64_t hundredths) {
  const std::uint64_t size = Magnitude(hundredths);
  std::string text = Sign(hundredths);
  if (size >= 100) text += std::to_string(size / 100);
  if (size % 100 != 0)
    text += size % 10 == 0 ? fmt::format(".{}", size % 100 / 10) : fmt::format(".{:02}", size % 100);
  return text;
}

std::string FormatCountdown(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  // Hours are not wrapped into days: 90061 seconds give "25:01:01".
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

const char* FormatBool(bool value) { return value ? "True" : "False"; }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
  const auto value = ParseWhole<double>(text);
  // from_chars also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // In blank text nothing is left by now, so the search gives npos, and npos + 1 wraps to 0, for
  // an empty result.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 3; ++j)
      group = group << 8 | (j < count ? static_cast<unsigned char>(bytes[i + j]) : 0);
    // A group of count bytes fills count + 1 digits, and the rest is padding: the single byte "M"
    // gives "TQ==".
    for (std::size_t j = 0; j < 4; ++j) text += j <= count ? kBase64Digits[group >> (18 - 6 * j) & 63] : '=';
  }
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // At most two padding signs are taken off; any other is no digit and fails in the loop.
  for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);
  std::string bytes;
  std::uint32_t group = 0;
  int bits = 0;
  for (const char c : text) {
    const std::size_t digit = kBase64Digits.find(c);
    if (digit == std::string_view::npos) return std::nullopt;
    group = group << 6 | static_cast<std::uint32_t>(digit);
    bits += 6;
    // Writes the top eight pending bits and lowers the count in the same step; the cast drops
    // older bits. "TQ" carries 12 bits: one byte, and four left over that are ignored.
    if (bits >= 8) bytes += static_cast<char>(group >> (bits -= 8));
  }
  return bytes;
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~';
    // Works byte by byte, so a two-byte character becomes two escapes. The cast keeps bytes from
    // 0x80 up from being formatted as negative numbers.
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

std::string Loggable(std::string_view text, std::size_t most) {
  std::string line;
  for (std::size_t characters = 0; !text.empty(); ++characters) {
    // The limit counts characters while the note counts bytes. Text of exactly that many
    // characters ends the loop first and gets no note.
    if (characters == most) return line + fmt::format("... ({} more bytes)", text.size());
    const std::string_view rest = text;
    const char32_t code = TakeCharacter(text);
    const std::string_view taken = rest.substr(0, rest.size() - text.size());
    // A replacement character really present in the text decodes to the same code as a malformed
    // byte; comparing the bytes taken tells them apart.
    if (code == kReplacementCharacter && taken != "\xef\xbf\xbd") {
      line += fmt::format("\\x{:02x}", static_cast<unsigned char>(taken[0]));
    } else if (code == '\\') {
      // Doubled so that a backslash in the text can't be mistaken for one of the escapes written
      // here.
      line += "\\\\";
    } else if (code == '\n') {
      line += "\\n";
    } else if (code == '\r') {
      line += "\\r";
    } else if (code == '\t') {
      line += "\\t";
    } else if (code < 0x80 && NeedsEscape(code)) {
      line += fmt::format("\\x{:02x}", static_cast<unsigned>(code));
    } else if (NeedsEscape(code)) {
      line += fmt::format("\\u{{{:04x}}}", static_cast<unsigned>(code));
    } else {
      line += taken;
    }
  }
  return line;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) decoded += TakeCharacter(text);
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string encoded;
  for (const char32_t code : text) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned kLeadMarks[] = {0, 0xc0, 0xe0, 0xf0};
    // The lead byte holds its length mark and the topmost bits, and the loop adds six bits per
    // byte: 0xe9 becomes c3 a9.
    encoded += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
  }
  return encoded;
}

}  // namespace engine
