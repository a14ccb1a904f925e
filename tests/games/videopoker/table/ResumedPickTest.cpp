// A double-up that a restart brings back to its pick looks as the pick did before the game ended: the same
// controls, enabled or not, the same bet and winning rows on the pay table, the extra hands as the round
// left them, the same read-outs and banner.
#include "tests/games/videopoker/table/TableTest.h"

namespace Dervanto {
namespace {

// What the driver's `ui` reports, and the painted frame, which also shows what has no text: the pay
// table's highlighted row and the faces of the cards.
struct Pick {
  std::vector<std::string> widgets;
  engine::Bitmap frame;
};

// The lines of `these` that `those` lacks.
std::vector<std::string> Unmatched(std::vector<std::string> these, std::vector<std::string> those) {
  std::ranges::sort(these);
  std::ranges::sort(those);
  std::vector<std::string> unmatched;
  std::ranges::set_difference(these, those, std::back_inserter(unmatched));
  return unmatched;
}

class ResumedPickTest : public TableTest {
 protected:
  // From a fresh store at the same moment, so that both runs of a case deal and draw the same cards.
  void Fresh() {
    Quit();
    host.preferences.stored.clear();
    host.data.files.clear();
    host.clock.now = startedAt_;
  }

  // Stacks a deal as a real one lies: the stacked cards leave the draw pile, and those that they replace go
  // back, so that no hand draws a card that it holds. The record refuses a hand that holds one twice.
  static void StackDeal(const std::string& cards) {
    for (const Card& card : CardsOf(table().tableCards)) table().drawPile.AddCard(card, true);
    Stack(cards);
    for (const Card& card : testing::Cards(cards)) table().drawPile.RemoveCard(card);
  }

  // Wins with a pair of jacks held, so that the extra hands draw different wins, and presses DOUBLE UP. Each
  // further pick comes after a restart into the one before, which is won and doubled again.
  void ReachThePick(int hands, int picks) {
    OpenLobby();
    SitDown(hands);
    StackDeal("sj hj c2 d7 s9");
    Play();
    Tap("Card0");
    Tap("Card1");
    Play();
    Tap("DoubleUp");
    for (int pick = 1; pick < picks; ++pick) {
      Restart();
      WinThePick();
      Tap("DoubleUp");
    }
  }

  // Picks the first card that beats the dealer's. The table's cards stay as dealt: the record refuses a hand
  // that holds a card twice.
  void WinThePick() {
    WaitUntil([] { return table().tableCards[0]->IsVisible(); });
    const Card::Rank dealer = table().tableCards[0]->rank();
    for (int slot = 1; slot < kHandSize; ++slot) {
      if (table().tableCards[slot]->rank() > dealer) return Play("Card" + std::to_string(slot));
    }
    FAIL() << "No card beats the dealer's";
  }

  Pick Look() {
    Pick pick{.frame = driver().Paint()};
    for (const tools::Widget& widget : driver().Widgets()) {
      pick.widgets.push_back(
          fmt::format("{} '{}'{}", widget.path, widget.text, widget.tappable ? " tap" : ""));
    }
    return pick;
  }

 private:
  engine::Ticks startedAt_ = host.clock.now;
};

// The first pick, and a second one, whose record is written by a table that a restart brought back to the
// first.
TEST_F(ResumedPickTest, LooksAsThePickDidBeforeTheRestart) {
  const struct {
    int hands;
    engine::Vec2 size;
    int picks;
  } cases[] = {{1, {1280, 720}, 1}, {1, {720, 1280}, 2}, {3, {1280, 720}, 2}, {10, {720, 1280}, 1}};
  for (const auto& [hands, size, picks] : cases) {
    SCOPED_TRACE(fmt::format("pick {} of {} hands at {}x{}", picks, hands, size.x, size.y));
    screenSize = size;
    std::vector<Pick> seen;
    for (const bool restarting : {false, true}) {
      Fresh();
      ReachThePick(hands, picks);
      restarting ? Restart() : Wait(3);
      ASSERT_EQ(table().state(), State::doubleup);
      ASSERT_EQ(Dialogs(), Names{});
      seen.push_back(Look());
    }
    EXPECT_EQ(Unmatched(seen[0].widgets, seen[1].widgets), Names{}) << "shown only without a restart";
    EXPECT_EQ(Unmatched(seen[1].widgets, seen[0].widgets), Names{}) << "shown only after a restart";
    const std::vector<std::uint8_t>&unbroken = seen[0].frame.pixels, &resumed = seen[1].frame.pixels;
    ASSERT_EQ(resumed.size(), unbroken.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < unbroken.size(); ++i) differing += unbroken[i] != resumed[i];
    EXPECT_EQ(differing, 0u) << "bytes of the painted frame differ";
  }
}

}  // namespace
}  // namespace Dervanto
