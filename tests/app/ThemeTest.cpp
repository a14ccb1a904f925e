/*
 * Checks that a tab's label colour follows its toggle, and that a coin moves left as its amount
 * grows.
 */
#include "app/theme/Theme.h"

#include "tests/support/EngineTest.h"

namespace theme {
namespace {

using ThemeTest = testing::EngineTest;

TEST_F(ThemeTest, ATabsTextIsDarkOnlyWhileItIsGold) {
  Object& row = AddObject(Root(), "Row");
  auto& group = row.Add<ToggleGroup>();
  Toggle& first = Tab(row, "First", "FIRST", group, At(-100, 0));
  Toggle& second = Tab(row, "Second", "SECOND", group, At(100, 0));
  const auto isDark = [](Toggle& tab) { return tab.object().GetInChildren<Label>()->color == kInk; };

  first.SetOnWithoutNotify(true);
  Step();
  EXPECT_TRUE(isDark(first));
  EXPECT_FALSE(isDark(second));

  // The selection changes while the row is inactive and no Step follows, so both colours must be
  // right as soon as the row is active again.
  row.SetActive(false);
  second.SetOnWithoutNotify(true);
  row.SetActive(true);
  EXPECT_FALSE(isDark(first));
  EXPECT_TRUE(isDark(second));
}

TEST_F(ThemeTest, TheCoinMakesRoomForItsAmountAndStaysInTheRow) {
  Label& amount = CoinAmount(Root(), At(0, 0));
  Object& row = *amount.object().parent();
  const auto coinsLeftEdge = [&](std::string text) {
    amount.SetText(std::move(text));
    Step();
    return row.FindChild("coin")->WorldBounds().x;
  };

  const float besideShort = coinsLeftEdge("5");
  const float besideLong = coinsLeftEdge("1,000,000,000,000");
  // The longer text must push the coin more than 50 units left, yet not past the row's left edge,
  // give or take 0.01.
  EXPECT_LT(besideLong, besideShort - 50);
  EXPECT_GE(besideLong, row.WorldBounds().x - 0.01f);
}

}  // namespace
}  // namespace theme
