/*
 * Checks the text and date helpers at their limits: the ends of the 64-bit range, damaged Base64,
 * broken UTF-8, control characters and dates that don't exist. The parsers return an empty result
 * for bad input instead of a guess.
 */
#include "platform/engine/Text.h"

#include <gtest/gtest.h>

#include "platform/engine/Clock.h"

namespace engine {
namespace {

TEST(Text, FormatsNumbers) {
  EXPECT_EQ(FormatGrouped(INT64_MIN), "-9,223,372,036,854,775,808");
  // The digit marks set off the hundredths: this is 10,000,005 of them.
  EXPECT_EQ(FormatHundredths(100'000'05), "100,000.05");
  EXPECT_EQ(FormatHundredthsShort(5) + " " + FormatHundredthsShort(100) + " " + FormatHundredthsShort(250),
            ".05 1 2.5");
  // 90,061 s are 25 h, 1 min and 1 s, and the hours run on past a day.
  EXPECT_EQ(FormatCountdown(90'061), "25:01:01");
}

TEST(Text, ParsesOnlyWholeNumbersThatFit) {
  EXPECT_EQ(ParseInt64(" +12 "), 12);
  // The last one is the largest 64-bit integer plus one.
  for (const char* bad : {"", " ", "12x", "1.5", "+-1", "9223372036854775808"})
    EXPECT_FALSE(ParseInt64(bad)) << bad;
  EXPECT_FALSE(ParseDouble("nan"));
  EXPECT_FALSE(ParseTicks("-1"));
}

TEST(Text, Base64RoundTripsAndRefusesDamage) {
  for (const auto& [bytes, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xff\xfe\xfd", "//79"}}) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  for (const char* bad : {"Zg=", "Z===", "Z=g=", "Zg!="}) EXPECT_FALSE(DecodeBase64(bad)) << bad;
}

TEST(Text, ReplacesWhatIsNotUtf8) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😀")), "aé€😀");
  // Each bad byte gives its own replacement character, so an overlong zero and a cut-off euro sign
  // make two each.
  EXPECT_EQ(DecodeUtf8("\xc0\x80z\xe2\x82"), U"\ufffd\ufffdz\ufffd\ufffd");
  EXPECT_EQ(DecodeUtf8("\xed\xa0\x80"), U"\ufffd\ufffd\ufffd");  // A surrogate.
}

// What reaches the log from outside stays on one line, says what its bytes were, and has a bounded length.
TEST(Text, MakesOutsideTextLoggable) {
  for (const auto& [text, line] : {
           std::pair<std::string, std::string>{"tarsivo://bonus/42", "tarsivo://bonus/42"},
           {"a\nb\r\tc", "a\\nb\\r\\tc"},
           {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
           {"\\x41", "\\\\x41"},  // A backslash in the text can't pass for an escape.
           {"\xff\xc0\x80\xe2\x82", "\\xff\\xc0\\x80\\xe2\\x82"},
           {"\ufffd\u202egnp.exe\u0085", "\ufffd\\u{202e}gnp.exe\\u{0085}"},
           {"Zoë 😀", "Zoë 😀"},
       }) {
    EXPECT_EQ(Loggable(text), line) << text;
  }
  EXPECT_EQ(Loggable(std::string(250, 'x')), std::string(200, 'x') + "... (50 more bytes)");
  // The limit counts characters and the remainder counts bytes: one é is left over, which is two
  // bytes.
  EXPECT_EQ(Loggable("ééé", 2), "éé... (2 more bytes)");
  EXPECT_EQ(Loggable(std::string(200, 'x')), std::string(200, 'x'));
}

TEST(Clock, ConvertsAndFormatsDates) {
  EXPECT_EQ(ParseIsoTime("1970-01-01T00:00:00Z"), kUnixEpochTicks);
  // 2027 isn't a leap year.
  EXPECT_FALSE(ParseIsoTime("2027-02-29T00:00:00Z"));
  // Hour 0 is written as 12 AM.
  EXPECT_EQ(FormatDate(*ToTicks({2024, 3, 9, 0, 5, 7}), "MMMM dd, yyyy h:mm:ss tt"),
            "March 09, 2024 12:05:07 AM");
  EXPECT_EQ(FormatDate(kMaxTicks, "MM-dd-yyyy"), "12-31-9999");
}

}  // namespace
}  // namespace engine
