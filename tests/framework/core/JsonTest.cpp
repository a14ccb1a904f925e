#include <gtest/gtest.h>

#include "framework/core/Json.h"

namespace Dervanto {
namespace {

std::string Nested(int depth, std::string_view inside = "") {
  return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

// Text from outside may nest without end; only what the parser can take safely is read, and brackets inside
// strings, escaped quotes included, do not count towards the depth.
TEST(Json, RefusesWhatNestsTooDeepAndNothingElse) {
  const struct {
    std::string text;
    bool read;
  } cases[] = {
      {Nested(64, "1"), true},
      {Nested(65), false},
      {R"({"a":)" + Nested(63, R"({"b": 2})") + "}", false},
      {Nested(63, R"({"b": 2})"), true},
      {Nested(2, '"' + std::string(500, '[') + '"'), true},
      {Nested(2, R"("\")" + std::string(100, '[') + '"'), true},
      {Nested(2, '"' + std::string(20, '\\') + '"' + ",\"" + std::string(100, '{') + '"'), true},
      {std::string(100, ']') + Nested(70), false},
      {std::string(100'000, '['), false},
      {R"({"unclosed": ")", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    EXPECT_EQ(ParseJson(c.text).has_value(), c.read);
    EXPECT_EQ(ParseOrderedJson(c.text).has_value(), c.read);
  }
}

TEST(Json, OrderedParsingKeepsTheDocumentsOrder) {
  const auto value = ParseOrderedJson(R"({"zebra": 1, "apple": [2, {"y": 3, "b": 4}], "mango": 5})");
  ASSERT_TRUE(value);
  EXPECT_EQ(WriteJson(*value), R"({"zebra":1,"apple":[2,{"y":3,"b":4}],"mango":5})");
  EXPECT_FALSE(ParseJsonObject("[1]"));
}

}  // namespace
}  // namespace Dervanto
