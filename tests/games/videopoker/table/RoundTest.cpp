/*
 * Plays rounds through the screen's own buttons and cards, then compares the balance, the stored
 * values and the labels with figures worked out in the test. One Play charges the stake and deals,
 * the next draws and pays, so two make a round. A hand is stacked after sitting down and before
 * the deal, and holds go between deal and draw. Coins run a hundred to the credit at the bet these
 * tests play, so 100 * credits turns a payout into a balance.
 */
#include <bitset>
#include <set>

#include "framework/core/Notifications.h"
#include "framework/core/Ports.h"
#include "games/videopoker/rules/VideoPokerStats.h"
#include "games/videopoker/variants/Catalogue.h"
#include "tests/games/videopoker/table/TableTest.h"

namespace Dervanto {
namespace {

constexpr char kRoyal[] = "st sj sq sk sa";
constexpr char kJackpotKey[] = "Jacks or Better_jackpot";

// Jacks or Better, per coin, worked out without the game's evaluator.
int PayPerCoin(const FiveCards& cards) {
  // Keys are ranks shifted so that the ace is 14 and sorts last. The map's size then tells how
  // many different ranks the hand has, and its ends are the lowest and highest.
  std::map<int, int> counts;
  std::set<Card::Suit> suits;
  for (const Card& card : cards) {
    ++counts[static_cast<int>(card.rank) + 1];
    suits.insert(card.suit);
  }
  const int low = counts.begin()->first, high = counts.rbegin()->first;
  // Ace to five has the keys 2, 3, 4, 5 and 14. Its span is 12, so the test for a span of 4 misses
  // it and the second highest key has to be 5.
  const bool wheel = high == 14 && std::next(counts.rbegin())->first == 5;
  const bool straight = counts.size() == 5 && (high - low == 4 || wheel);
  if (suits.size() == 1) return !straight ? 6 : low == 10 ? 250 : 50;
  if (straight) return 4;
  const auto [rank, most] =
      *std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
  // Five cards of two ranks split 4+1 or 3+2, and of three ranks 3+1+1 or 2+2+1, so the largest
  // count settles which hand it is.
  if (counts.size() == 2) return most == 4 ? 25 : 9;
  if (counts.size() == 3) return most == 3 ? 3 : 2;
  // Four ranks leave one pair, which pays from jacks (11) up. Five ranks give a count of 1 and pay
  // nothing.
  return most == 2 && rank >= 11 ? 1 : 0;
}

class EveryTable : public TableTest, public testing::WithParamInterface<int> {};

TEST_P(EveryTable, AccountsForEveryCoinAndCardAtEachSpeed) {
  const int hands = GetParam();
  OpenLobby();
  SitDown(hands);
  ASSERT_EQ(Screen(), "Poker" + std::to_string(hands));
  ASSERT_EQ(std::ssize(ExtraHands()), hands - 1);

  constexpr int kRounds = 12;
  std::int64_t balance = kBankroll, won = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    // Rounds 0 to 2 run at speeds 0 to 2, and the rest at 3.
    Prefs().SetInt("video_poker_deal_speed", std::min(round, 3));
    // Runs from 1 to 4 and leaves out five coins, where a royal pays the jackpot instead of the
    // 250 that PayPerCoin returns.
    const int coins = round % 4 + 1;
    while (table().paytableView->GetBetMultiple() != coins) Tap("BetOne");
    EXPECT_EQ(Text("BetMultiplierLabel"), fmt::format("BET {}", coins * hands));
    Play();
    balance -= 100 * coins * hands;
    ASSERT_EQ(Coins(), balance);

    const FiveCards dealt = CardsOf(table().tableCards);
    // A different set of slots in each of the 12 rounds: round 1 gives 11, binary 01011, which
    // holds slots 0, 1 and 3, and round 3 gives 33 % 32 = 1, slot 0 alone.
    const std::bitset<kHandSize> held(round * 11 % 32);
    for (int slot = 0; slot < kHandSize; ++slot) {
      if (held[slot]) Tap("Card" + std::to_string(slot));
    }
    // Turns the screen between deal and draw, so the checks below also cover a layout change in
    // mid-round.
    if (round == 2) Resize(720, 1280);
    Play();

    std::vector<FiveCards> drawn{CardsOf(table().tableCards)};
    for (const VideoPokerHandView* hand : ExtraHands()) drawn.push_back(CardsOf(hand->tableCards));
    std::int64_t credits = 0;
    for (const FiveCards& hand : drawn) {
      // Starts from the dealt cards, so a replacement may repeat neither a discard nor another
      // card of its hand. The set is new for each hand, because two hands may draw the same card.
      std::set<std::string> seen;
      for (const Card& card : dealt) seen.insert(card.CardString());
      for (int slot = 0; slot < kHandSize; ++slot) {
        ASSERT_TRUE(hand[slot].IsVisible());
        ASSERT_TRUE(held[slot] ? hand[slot] == dealt[slot] : seen.insert(hand[slot].CardString()).second);
      }
      credits += PayPerCoin(hand) * coins;
    }
    // With three or more cards to draw, two hands that match in every slot would point to a shared
    // draw. With fewer drawn, a match could be chance.
    if (hands > 1 && held.count() < 3) {
      EXPECT_NE(drawn[1], drawn[2]);
    }
    balance += 100 * credits;
    won += credits;
    ASSERT_EQ(Coins(), balance);
    EXPECT_EQ(PrefsX::GetLong("currency"), balance);
    EXPECT_EQ(Text("CreditsDisplay"), fmt::format("CREDIT {}", balance / 100));
    EXPECT_EQ(Has("DoubleUp"), credits > 0);
    if (credits > 0) {
      EXPECT_EQ(Text("CurrentWinLabel"), fmt::format("WIN {}", credits));
    }
  }
  // Without a win in the twelve rounds the checks on paying would have proved nothing.
  EXPECT_GT(won, 0);
  EXPECT_EQ(VideoPokerStats::GetHandsPlayed(), kRounds * hands);
}

INSTANTIATE_TEST_SUITE_P(Hands, EveryTable, testing::Values(1, 3, 5, 10, 25, 50, 100),
                         testing::PrintToStringParamName());

TEST_F(TableTest, ChargesForTheHandsOnTheScreenWhateverCountIsStored) {
  OpenLobby();
  Prefs().SetInt("video_poker_hand_count", 7);
  TapAndWait(kJacksOrBetter);
  ASSERT_EQ(Screen(), "Poker10");
  Play("BetFive");
  // 100 a coin, five coins, ten hands. The stored count of 7 would have charged 3500.
  EXPECT_EQ(Coins(), kBankroll - 5000);
}

TEST_F(TableTest, NothingChangesTheBetOrLeavesDuringARound) {
  OpenLobby();
  SitDown(1);
  Stack("sj hj c2 d5 h9");
  Tap("DealButton");
  // Raised directly, the event does not depend on the button being enabled, so the table itself
  // has to ignore a second deal. Otherwise the stake would be charged twice.
  GameNotifications::RaiseVideoPokerDealEvent();
  Tap("Card0");
  WaitUntil([&] { return CanTap("DealButton"); });
  EXPECT_EQ(Coins(), kBankroll - 100);
  EXPECT_FALSE(table().tableCards[0]->hold);
  EXPECT_EQ(Text("WinTitleLabel"), "JACKS OR BETTER");

  const Names controls{"BetOne",   "BetFive",  "BetPerCredit", "MenuButton",
                       "BuyCoins", "Settings", "StyleButton"};
  for (const std::string& name : controls) EXPECT_FALSE(CanTap(name)) << name;
  GameNotifications::RaiseVideoPokerBet5Event();
  GameNotifications::RaiseVideoPokerMenuEvent();
  // The pair of jacks pays 1 a coin, so the balance returns to kBankroll only if the round is paid
  // at the 100 it was charged.
  PrefsX::SetLong("video_poker_bet", 10'000);
  HoldAll();
  Play();
  EXPECT_EQ(Coins(), kBankroll);
  for (const std::string& name : controls) EXPECT_TRUE(CanTap(name)) << name;
}

// DRAW takes no press before the dealt hand has been shown face up, however long each frame takes: with
// frames as long as the loop allows, a fast reveal runs whole within one.
TEST_F(TableTest, DrawTakesNoPressBeforeTheDealtHandShows) {
  OpenLobby();
  SitDown(1);
  for (const int speed : {0, 1, 2, 3}) {
    SCOPED_TRACE(speed);
    Prefs().SetInt("video_poker_deal_speed", speed);
    Tap("DealButton");
    for (int frame = 0; !CanTap("DealButton"); ++frame) {
      ASSERT_LT(frame, 40);
      driver().Step(1, 0.25);
    }
    // Checked on the first frame that would accept a press, since waiting longer would hide a
    // button enabled too early.
    ASSERT_EQ(table().state(), State::dealt);
    for (const Handle<CardView>& card : table().tableCards) {
      EXPECT_TRUE(card->IsVisible());
      EXPECT_EQ(card->object().transform.scale, (Vec2{1, 1})) << "a card was still turning";
    }
    Play();
  }
}

TEST_F(TableTest, AStakeThatIsNotCoveredDealsNothing) {
  OpenLobby();
  SitDown(3);
  // One short of the stake of 3 hands at 100. The exact 300 further down is accepted and leaves
  // zero.
  SetBalance(299);
  TapAndWait("DealButton");
  EXPECT_EQ(Dialogs(), Names{"OutOfCoinsDialog"});
  EXPECT_TRUE(log.Saw("no more coins!"));
  EXPECT_EQ(Coins(), 299);
  EXPECT_EQ(table().state(), State::initial);

  CloseDialogs();
  SetBalance(300);
  Play();
  EXPECT_EQ(Coins(), 0);
}

TEST_F(TableTest, ASweepTogglesEachCardOnceAndTheExtraHandsFollow) {
  OpenLobby();
  SitDown(3);
  Play();
  // Card1 is already held, so the sweep has to release it while it holds the others. Going back
  // over the cards must not toggle them again, and neither must a move after the release.
  Tap("Card1");
  Down(CenterOf("Card0"));
  for (const char* slot : {"Card1", "Card2", "Card3", "Card2", "Card1", "Card0"}) Move(CenterOf(slot));
  Up(CenterOf("Card0"));
  Move(CenterOf("Card4"));

  const std::array held{true, false, true, true, false};
  for (int slot = 0; slot < kHandSize; ++slot) {
    EXPECT_EQ(table().HoldLabels[slot]->activeSelf(), held[slot]) << slot;
    EXPECT_EQ(ExtraHands().back()->tableCards[slot]->IsVisible(), held[slot]) << slot;
  }
}

TEST_F(TableTest, TheJackpotIsPaidAndResetInOneSave) {
  OpenLobby();
  PrefsX::SetLong(kJackpotKey, 200'000);
  SitDown(1);
  int savesOfTheWin = 0;
  Stack(kRoyal);
  Play("BetFive");
  // The deal adds one credit to the jackpot for each coin bet: 200,000 + 5.
  EXPECT_EQ(Text("PayoutColumn4Item0"), "200005");
  // Set after the deal, so that the charge is not counted among the saves of the win.
  host.preferences.onCommit = [&](const PreferenceChanges& changes) {
    // Balance and jackpot must change in the same commit. Saved apart, an end between the two
    // could keep the win and leave the jackpot unreset.
    EXPECT_EQ(changes.contains("currency_lowBits"), changes.contains(std::string(kJackpotKey) + "_lowBits"));
    savesOfTheWin += changes.contains("currency_lowBits");
  };
  HoldAll();
  Tap("DealButton");
  Wait(1.5);
  EXPECT_EQ(Text("Headline"), "HUGE WIN!");
  EXPECT_EQ(Text("Detail"), "200,005 CREDITS");
  WaitUntil([] { return table().dealButton->interactable; }, 60);
  host.preferences.onCommit = nullptr;

  EXPECT_EQ(savesOfTheWin, 1);
  // The stake of 500 is gone, and 200,005 credits come back at 100 coins each.
  EXPECT_EQ(Coins(), kBankroll - 500 + 20'000'500);
  EXPECT_EQ(Text("PayoutColumn4Item0"), "125000");
  EXPECT_EQ(host.audio.plays["jackpot"], 1);

  PrefsX::SetLong("Bonus Video Poker_jackpot", 300'000);
  TapAndWait("MenuButton");
  SitDown(1, "BonusPoker");
  EXPECT_EQ(Text("PayoutColumn4Item0"), "300000");
}

TEST_F(TableTest, ARoyalAtFewerCoinsPaysItsRowAndLeavesTheJackpot) {
  OpenLobby();
  PrefsX::SetLong(kJackpotKey, 200'000);
  SitDown(1);
  PlayPat(kRoyal);
  EXPECT_EQ(Coins(), kBankroll - 100 + 25'000);
  Play();
  // Two deals of one coin have been made by now, the royal's and the one just above, and each
  // added 1.
  EXPECT_EQ(PrefsX::GetLong(kJackpotKey), 200'002);
}

TEST_F(TableTest, OnlyAnExtraHandsJackpotIsPostedAndOnlyOnce) {
  struct Board : LeaderboardPort {
    void UpdateJackpotWinnersLeaderbaord(double amount, const std::string&) override {
      posts.push_back(amount);
    }
    std::vector<double> posts;
  };
  const auto board = std::make_shared<Board>();
  OpenLobby();
  Provide<LeaderboardPort>(board);
  for (const auto& [hands, button] : {std::pair{1, "BetFive"}, {3, "DealButton"}, {3, "BetFive"}}) {
    SitDown(hands);
    PlayPat(kRoyal, button);
    TapAndWait("MenuButton");
  }
  // Holding the whole royal gives it to all three hands, yet the two extra hands make a single
  // post, for the three together. The two rounds before it post nothing.
  EXPECT_EQ(board->posts, std::vector<double>{3 * 4000});
}

TEST_F(TableTest, TheAdvisorMarksTheCardsToHoldBetweenDealAndDraw) {
  OpenLobby();
  SitDown(1);
  EXPECT_FALSE(CanTap("Advice"));
  Stack("st sj h3 sq sk");
  Play("BetFive");
  Tap("Advice");
  const VideoPoker::PokerTrainerView& panel = *table().trainerToast;
  EXPECT_EQ(panel.bet, 5);
  EXPECT_EQ(CardsOf(panel.tablePiles), CardsOf(table().tableCards));
  // Four cards to a royal flush: the advice is to hold all but the three of hearts in slot 2.
  for (int i = 0; i < kHandSize; ++i) EXPECT_EQ(Has(fmt::format("AdviceHold{}", i)), i != 2);
  Play();
  EXPECT_FALSE(Has("Advisor"));
  EXPECT_FALSE(CanTap("Advice"));

  TapAndWait("MenuButton");
  SitDown(1, "JokersWild");
  Play();
  // The hand is dealt and waiting for DRAW here, so it is the variant, not the moment, that rules
  // the advice out.
  EXPECT_FALSE(CanTap("Advice"));
}

TEST_F(TableTest, EveryVariantPlaysFromItsOwnDeckWithNoTextCut) {
  OpenLobby();
  Prefs().SetInt("video_poker_deal_speed", 3);
  const auto expectNothingCut = [&] {
    for (const Vec2 size : {Vec2{720, 1280}, Vec2{1280, 720}}) {
      Resize(static_cast<int>(size.x), static_cast<int>(size.y));
      Step(2);
      for (const Label* label : Root().GetAllInChildren<Label>()) {
        EXPECT_TRUE(label->SettingFor(label->object().Size()).fits)
            << label->object().Path() << ": " << label->text();
      }
    }
  };
  expectNothingCut();
  for (const VariantInfo& variant : AllVariants()) {
    for (const int hands : {1, 100}) {
      SCOPED_TRACE(fmt::format("{} on {}", variant.title, hands));
      SitDown(hands, variant.templateName);
      EXPECT_EQ(Text("ScreenTitle"), variant.title);
      // Deal, draw, deal: the third press leaves a fresh hand on the table with nothing discarded,
      // so the draw pile and the table's five cards together make up the full deck.
      for (int press = 0; press < 3; ++press) Play();
      const VideoPokerGame& game = *FindByType<VideoPokerGame>();
      std::vector<Card> deck = table().drawPile.cards;
      for (const Card& card : CardsOf(table().tableCards)) deck.push_back(card);
      EXPECT_EQ(std::ssize(deck), 52 + game.jokersWild);
      EXPECT_EQ(std::ranges::count_if(deck, &Card::wild), game.jokersWild + (game.deucesWild ? 4 : 0));
      // Draws to end the round, as MenuButton takes no tap during one.
      Play();
      expectNothingCut();
      TapAndWait("MenuButton");
    }
  }
}

}  // namespace
}  // namespace Dervanto
