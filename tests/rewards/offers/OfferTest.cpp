// The offers and the lobby's deal button, by real taps.
#include "platform/engine/Text.h"
#include "rewards/offers/Deals.h"
#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

// The tests begin with the first offer open and its half hour just started, then follow the time
// left from the dialog to the lobby's deal button.
class OfferTest : public BonusTest {
 protected:
  // A first visit, as far as the offer that follows the welcome gift.
  void MeetTheFirstOffer() {
    // Set before Start, so that the welcome gift is there for the Collect below.
    greetsAtStart = true;
    Start();
    TapAndWait("Collect");
    ASSERT_EQ(Dialogs(), Names{"FirstTimeBuyerDialog"});
  }
  // Hours and minutes.
  std::string Shown(std::string_view name) { return Text(name).substr(0, 5); }
};

TEST_F(OfferTest, AnOfferThatIsClosedCountsDownOnTheDealButton) {
  MeetTheFirstOffer();
  EXPECT_EQ(Shown("Countdown"), "00:29");
  EXPECT_EQ(Text("Buy"), "ONLY $0.99");
  EXPECT_FALSE(Has("Deal"));
  TapAndWait("Close");
  // The deal button takes the place of the coin store's while a deal is on.
  EXPECT_FALSE(Has("CoinStore"));

  // Ten minutes off 29 and some seconds leave 19 and some seconds.
  MoveClock(600);
  Step();
  EXPECT_EQ(Shown("Deal"), "00:19");
  TapAndWait("Deal");
  EXPECT_EQ(Dialogs(), Names{"FirstTimeBuyerDialog"});
  EXPECT_EQ(Shown("Countdown"), "00:19");
  Restart();
  EXPECT_EQ(Shown("Countdown"), "00:19");
  TapAndWait("Close");

  MoveClock(-400 * kDay);
  Step();
  EXPECT_EQ(Shown("Deal"), "00:19") << "a clock set back never makes the window longer";
}

TEST_F(OfferTest, NoClockKeepsADealOnForMoreThanItsWindow) {
  const struct {
    const char* clock;
    double clockMove;
    double storedAhead;  // When not 0, replaces the offer's deadline.
    const char* shown;
  } cases[] = {
      {"set back a day", -kDay, 0, "00:29"},
      {"set forward", kHour, 0, "LAST "},
      {"a deadline stored far ahead", 0, 3000 * kDay, "00:30"},
  };
  // Shown keeps five characters, so LAST CHANCE reads as "LAST ". The far deadline is cut to the
  // full window and read after a single step, which is why it shows 00:30 where the others have
  // already dropped to 00:29.
  for (const auto& c : cases) {
    Quit();
    host.preferences.stored.clear();
    MeetTheFirstOffer();
    TapAndWait("Close");
    if (c.storedAhead) StoreDeadline(deals::kNewPlayerTimerKey, c.storedAhead);
    MoveClock(c.clockMove);
    Step();
    EXPECT_EQ(Shown("Deal"), c.shown) << c.clock;
    MoveClock(deals::kSeconds);
    Step();
    EXPECT_EQ(Text("Deal"), "LAST CHANCE") << c.clock;
  }
}

TEST_F(OfferTest, ADealThatRanOutRestartsButItsButtonStaysAwayUntilTheNextVisit) {
  MeetTheFirstOffer();
  TapAndWait("Close");
  MoveClock(kHour);
  Step();
  EXPECT_EQ(Text("Deal"), "LAST CHANCE");
  // Opening the expired deal starts a new half hour in the dialog, but the lobby gives its place
  // back to the coin store for the rest of this visit.
  TapAndWait("Deal");
  EXPECT_EQ(Shown("Countdown"), "00:29");
  TapAndWait("Close");
  EXPECT_FALSE(Has("Deal"));
  EXPECT_TRUE(CanTap("CoinStore"));

  MoveClock(kDay);
  Restart();
  // The new visit opens an offer by itself, which has to be closed before the button can be read.
  TapAndWait("Close");
  EXPECT_EQ(Shown("Deal"), "00:29");
}

TEST_F(OfferTest, BuyingClosesTheOfferAndEndsTheDeals) {
  MeetTheFirstOffer();
  TapAndWait("Close");
  TapAndWait("Deal");
  const std::int64_t before = Coins();
  Tap("Buy");
  // A cancelled purchase leaves a message to dismiss with Ok, and the offer stays open so that Buy
  // works again.
  TapAndWait("Cancel");
  TapAndWait("Ok");
  EXPECT_EQ(Coins(), before);

  Tap("Buy");
  TapAndWait("Confirm");
  EXPECT_EQ(Coins(), before + 50'000);
  EXPECT_EQ(Dialogs(), Names{"PurchaseCompleteDialog"});
  EXPECT_FALSE(Has("Deal"));
  Restart();
  EXPECT_EQ(Dialogs(), Names{});
  EXPECT_FALSE(Has("Deal"));
}

// The end of the window changes the countdown's text but does not withdraw an offer that is
// already on screen.
TEST_F(OfferTest, AnOfferThatRanOutWhileItWasOpenCanStillBeBought) {
  MeetTheFirstOffer();
  MoveClock(kHour);
  Step();
  EXPECT_EQ(Text("Countdown"), "LAST CHANCE");
  const std::int64_t before = Coins();
  Tap("Buy");
  TapAndWait("Confirm");
  EXPECT_EQ(Coins(), before + 50'000);
}

TEST_F(OfferTest, EveryOfferPaysWhatItShows) {
  Start();
  for (const char* offer : {"NewPlayerOfferDialog", "LastChanceOfferDialog", "SpecialOfferDialog"}) {
    Open(offer);
    // The path picks the Amount inside this dialog. The label is read before buying and compared
    // with the coins actually gained, in the same grouped format.
    const std::string shown = Text(std::string(offer) + "/Amount");
    const std::int64_t before = Coins();
    Tap("Buy");
    TapAndWait("Confirm");
    EXPECT_EQ(FormatGrouped(Coins() - before), shown) << offer;
    CloseDialogs();
  }
}

TEST_F(OfferTest, TheStoredDealDecidesWhatTheButtonCountsAndOpens) {
  const struct {
    const char* deal;
    const char* counts;
    // The case without a stored deal has to come first, because the later ones store a deal that
    // stays for the passes after them. A last-chance deal counts down its own timer yet opens the
    // new player's dialog.
    const char* opens;
  } cases[] = {{nullptr, "00:10", "NewPlayerOfferDialog"},
               {deals::kLastChance, "00:20", "NewPlayerOfferDialog"},
               {deals::kSpecial, "00:10", "SpecialOfferDialog"}};
  Start();
  for (const auto& [deal, counts, opens] : cases) {
    if (deal) Prefs().SetString(deals::kCurrentDealKey, deal);
    // 630 s is 10 min 30 s, so the restart can use up to half a minute before the shown 00:10
    // changes. The 1230 s below gives 00:20 the same slack.
    StoreTimeFromNow(deals::kNewPlayerTimerKey, 630);
    StoreTimeFromNow(deals::kLastChanceTimerKey, 1230);
    Restart();
    EXPECT_EQ(Shown("Deal"), counts);
    TapAndWait("Deal");
    EXPECT_EQ(Dialogs(), Names{opens});
  }
}

TEST_F(OfferTest, ADeadlineThatIsNoTimeCountsAsAbsent) {
  // A text in place of a time is logged and does not block the deal, which starts with its full
  // window.
  host.preferences.stored[deals::kNewPlayerTimerKey] = "soon";
  MeetTheFirstOffer();
  EXPECT_TRUE(log.Saw("bad stored value of new_player_deal_time"));
  EXPECT_EQ(Shown("Countdown"), "00:29");
}

}  // namespace
}  // namespace Dervanto
