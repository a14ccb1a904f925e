/*
 * Checks how the test driver finds the control that a name means, scrolls to it, and explains a
 * tap that it refuses. The fixture builds a small scene in place of the game's, and each button
 * there records its parent's name and its own when clicked. The tests compare that record with the
 * taps they asked for.
 */
#include "app/theme/Theme.h"
#include "tests/support/GameTest.h"

namespace {

using namespace theme;

// A scene of its own, so that it stays as it is while the game's screens change.
class DriverTest : public testing::GameTest {
 protected:
  void StartGame() override {
    const auto add = [this](Object& parent, const std::string& name, const Where& where) -> Button& {
      Button& button = TextButton(parent, name, name, where);
      button.onClick.Listen([this, path = parent.name + "/" + name] { pressed.push_back(path); });
      return button;
    };
    add(AddObject(Root(), "Lower"), "Close", At(-400, 200));
    Object& upper = AddObject(Root(), "Upper");
    add(upper, "Close", At(-400, 100));
    add(upper, "Off", At(-400, 0)).interactable = false;
    add(upper, "Under", At(-400, -100));
    // Same centre as Under and added after it, so the lid takes the input meant for that button.
    Picture(upper, "Lid", {}, At(-400, -100, 200, 80)).blocksInput = true;
    Object& rows = *List(upper, "List", {200, 60}, At(200, 0, 240, 200)).content;
    // Set before the rows are added, because each button copies its parent's name into its path
    // when it is made.
    rows.name = "Rows";
    for (int i = 0; i < 30; ++i) add(rows, "Row" + std::to_string(i), At(0, 0)).interactable = i != 20;
  }

  // Returns an empty string when the tap went through, so a missing refusal fails the caller's
  // comparison.
  std::string Refusal(std::string_view name) {
    try {
      Tap(name);
    } catch (const tools::DriverError& error) {
      return error.what();
    }
    return "";
  }

  Names pressed;
};

TEST_F(DriverTest, TapsTheTopmostOfANameAndScrollsToIt) {
  Start();
  EXPECT_FALSE(Shows("Row25"));
  // The bare name goes to the Close that was added last, and a path picks the other one.
  // "List/Row1" shows that a path may leave out the levels between, here "Rows", and that the list
  // scrolls back up as well.
  for (const char* name : {"Close", "Lower/Close", "Row25", "List/Row1"}) Tap(name);
  EXPECT_EQ(pressed, (Names{"Upper/Close", "Lower/Close", "Rows/Row25", "Rows/Row1"}));
}

TEST_F(DriverTest, SaysWhyATapIsRefused) {
  Start();
  EXPECT_TRUE(Refusal("Nothing").starts_with("Nothing is absent"));
  EXPECT_EQ(Refusal("Off"), "Upper/Off is disabled");
  EXPECT_EQ(Refusal("Under"), "Upper/Under is covered by Upper/Lid");
  EXPECT_TRUE(Refusal("Row20").ends_with("is disabled"));
  // The refused tap has not left the list scrolled to the row.
  EXPECT_FALSE(Shows("Row20"));
  EXPECT_EQ(pressed, Names{});
}

}  // namespace
