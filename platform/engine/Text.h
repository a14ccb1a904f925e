// Number formats and text encodings. Nothing here depends on the machine's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 1234567 gives "1,234,567".
std::string FormatGrouped(std::int64_t value);
// 128450 gives "1,284.50".
std::string FormatHundredths(std::int64_t hundredths);
// At most two decimals and no leading zero: 5 gives ".05", 100 gives "1", 250 gives "2.5", 0 gives "".
std::string FormatHundredthsShort(std::int64_t hundredths);
// 3725 gives "01:02:05". Hours do not wrap, and less than zero shows as zero.
std::string FormatCountdown(std::int64_t seconds);
// "True" or "False".
const char* FormatBool(bool value);

// None unless the whole text, blanks around it aside, is one number that fits.
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
// Letters outside ASCII stay as they are.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

std::string EncodeBase64(std::string_view bytes);
// Standard Base64 with padding; none for anything else.
std::optional<std::string> DecodeBase64(std::string_view text);
// Escapes all but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

// Text from outside as one readable line of the log: control characters, the marks that turn text around,
// backslashes and bytes that are not UTF-8 are written as escapes (\n, \x07, \u{202e}, \\), and what is
// past `most` characters is cut off and counted.
std::string Loggable(std::string_view text, std::size_t most = 200);

// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
