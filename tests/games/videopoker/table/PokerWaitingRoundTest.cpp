// A round that was charged survives a quit or a kill, and is finished and paid once at its own table: drawn
// there when it was left before DRAW, and shown as it was drawn when it was left after.
#include "games/videopoker/table/PokerWaitingRound.h"
#include "tests/games/videopoker/table/TableTest.h"

namespace Dervanto {
namespace {

constexpr char kKey[] = "video_poker_waiting_round";
constexpr char kTwoPair[] = "sj hj c5 d5 h9";  // Pays 2 a coin.
constexpr std::int64_t kBet = 25;
constexpr int kCoins = 3;

enum class Leaving { Quit, Kill, PauseThenKill };

class WaitingRoundTest : public TableTest {
 protected:
  // Only what some flush wrote survives.
  void Kill() {
    const PreferenceMap saved = host.preferences.stored;
    Quit();
    host.preferences.stored = saved;
  }
  void Leave(Leaving how) {
    if (how == Leaving::PauseThenKill) {
      Pause();
      Resume();
    }
    how == Leaving::Quit ? Quit() : Kill();
  }
  static std::array<bool, kHandSize> Holds() {
    std::array<bool, kHandSize> held{};
    for (int slot = 0; slot < kHandSize; ++slot) held[slot] = table().tableCards[slot]->hold;
    return held;
  }
  void HoldTheRest() {
    for (int slot = 0; slot < kHandSize; ++slot) {
      if (!table().tableCards[slot]->hold) Tap("Card" + std::to_string(slot));
    }
  }
  // Every hand's cards, the table's first, each face up or down.
  static std::vector<FiveCards> Shown() {
    std::vector<FiveCards> shown{CardsOf(table().tableCards)};
    for (const VideoPokerHandView* hand : ExtraHands()) shown.push_back(CardsOf(hand->tableCards));
    return shown;
  }
  static std::string DealLabel() {
    return table().dealButton->object().GetInChildren<Label>(Object::Search::All)->text();
  }
};

class EveryTableWaits : public WaitingRoundTest,
                        public testing::WithParamInterface<std::tuple<int, Leaving>> {};

TEST_P(EveryTableWaits, TheRoundComesBackAtItsTableAndIsPaidOnce) {
  const auto [hands, leaving] = GetParam();
  OpenLobby();
  PrefsX::SetLong("video_poker_bet", kBet);
  Prefs().SetInt("video_poker_deal_speed", 3);
  SitDown(hands);
  while (table().paytableView->GetBetMultiple() != kCoins) Tap("BetOne");
  Stack(kTwoPair);
  Play();
  const std::int64_t cost = kBet * kCoins * hands;
  const FiveCards dealt = CardsOf(table().tableCards);
  Tap("Card0");
  Tap("Card3");

  Leave(leaving);
  Start();
  ASSERT_EQ(Screen(), "Poker" + std::to_string(hands));
  ASSERT_EQ(table().state(), State::dealt);
  EXPECT_EQ(Coins(), kBankroll - cost);
  EXPECT_EQ(CardsOf(table().tableCards), dealt);
  for (const Card& card : CardsOf(table().tableCards)) EXPECT_TRUE(card.IsVisible());
  EXPECT_EQ(Text("WinTitleLabel"), "TWO PAIR");
  EXPECT_EQ(table().paytableView->GetBetMultiple(), kCoins);
  EXPECT_EQ(Holds(), (std::array{true, false, false, true, false}));
  const std::array<bool, kHandSize> held = Holds();
  ASSERT_EQ(std::ssize(ExtraHands()), hands - 1);
  for (const VideoPokerHandView* hand : ExtraHands()) {
    for (int slot = 0; slot < kHandSize; ++slot) {
      EXPECT_TRUE(hand->tableCards[slot]->GetCard().IsSameCard(dealt[slot]));
      EXPECT_EQ(hand->tableCards[slot]->IsVisible(), held[slot]);
    }
  }

  // Neither the controls nor a changed setting alter the bet that was charged.
  EXPECT_FALSE(CanTap("BetOne"));
  EXPECT_FALSE(CanTap("BetPerCredit"));
  PrefsX::SetLong("video_poker_bet", 10'000);
  HoldTheRest();
  Play();
  EXPECT_EQ(Coins(), kBankroll + cost);
  EXPECT_FALSE(host.preferences.stored.contains(kKey));

  Restart();
  EXPECT_NE(Screen(), "Poker" + std::to_string(hands));
  EXPECT_EQ(Coins(), kBankroll + cost);
}

std::string TableAndLeaving(const testing::TestParamInfo<std::tuple<int, Leaving>>& info) {
  static constexpr std::array kLeavings{"Quit", "Kill", "PauseThenKill"};
  return fmt::format("{}Hands{}", std::get<0>(info.param),
                     kLeavings.at(static_cast<int>(std::get<1>(info.param))));
}

INSTANTIATE_TEST_SUITE_P(Hands, EveryTableWaits,
                         testing::Combine(testing::Values(1, 3, 5, 10, 25, 50, 100),
                                          testing::Values(Leaving::Quit, Leaving::Kill,
                                                          Leaving::PauseThenKill)),
                         TableAndLeaving);

// The stake and the record share the charge's flush, the draw is kept in a flush of its own at the press,
// and the pay's flush forgets the record; each hold in between saves the record alone.
TEST_F(WaitingRoundTest, ARoundCostsAFlushToChargeOneToDrawAndOneToPay) {
  OpenLobby();
  Prefs().SetInt("video_poker_deal_speed", 3);
  SitDown(3);
  std::vector<PreferenceChanges> flushes;
  host.preferences.onCommit = [&](const PreferenceChanges& changes) { flushes.push_back(changes); };
  Stack(kTwoPair);
  Play();
  HoldAll();
  Play();
  host.preferences.onCommit = nullptr;

  ASSERT_EQ(flushes.size(), 3u + kHandSize);
  for (std::size_t i = 0; i < flushes.size(); ++i) {
    const PreferenceChanges& flush = flushes[i];
    ASSERT_TRUE(flush.contains(kKey)) << i;
    const bool charges = i == 0, pays = i + 1 == flushes.size();
    EXPECT_EQ(flush.contains("currency_lowBits"), charges || pays) << i;
    if (!charges && !pays) {
      EXPECT_EQ(flush.size(), 1u) << "a hold or the draw saves nothing but the round";
    }
    const auto record = flush.at(kKey);
    EXPECT_EQ(record.has_value(), !pays);
    const bool draws = i + 2 == flushes.size();
    if (record) {
      EXPECT_EQ(std::get<std::string>(*record).find("\"drawn\"") != std::string::npos, draws) << i;
    }
  }
}

struct Reveal {
  int hands;
  std::optional<int> speed;     // None stores none, which leaves the screen's own 0.3 s a card.
  std::vector<double> moments;  // Seconds after DRAW, each before the pay.
};
void PrintTo(const Reveal& reveal, std::ostream* out) { *out << reveal.hands << " hands"; }

class DrawComesBack : public WaitingRoundTest, public testing::WithParamInterface<Reveal> {
 protected:
  // Deals, holds two cards and presses DRAW.
  void DealHoldAndDraw() {
    OpenLobby();
    const std::optional<int> speed = GetParam().speed;
    speed ? Prefs().SetInt("video_poker_deal_speed", *speed) : Prefs().DeleteKey("video_poker_deal_speed");
    SitDown(GetParam().hands);
    Play();
    Tap("Card0");
    Tap("Card3");
    Tap("DealButton");
  }
  void ExpectFinishedWithoutADraw() {
    ASSERT_EQ(Screen(), "Poker" + std::to_string(GetParam().hands));
    EXPECT_EQ(table().state(), State::drawn);
    EXPECT_EQ(DealLabel(), "DEAL");
    EXPECT_FALSE(host.preferences.stored.contains(kKey));
  }
};

// A kill at any moment of the reveal brings back what the reveal would have ended on, paid as it would have
// paid it, and only once.
TEST_P(DrawComesBack, AfterAKillAtAnyMomentOfTheReveal) {
  DealHoldAndDraw();
  std::vector<PreferenceMap> kills;
  double waited = 0;
  for (const double moment : GetParam().moments) {
    Wait(moment - waited);
    waited = moment;
    ASSERT_EQ(table().state(), State::dealt) << "paid before " << moment << " s";
    kills.push_back(host.preferences.stored);
  }
  WaitUntil([] { return table().dealButton->interactable; }, 60);
  const std::vector<FiveCards> shown = Shown();
  const std::int64_t paid = Coins();

  for (std::size_t kill = 0; kill < kills.size(); ++kill) {
    SCOPED_TRACE(fmt::format("killed {} s into the reveal", GetParam().moments[kill]));
    Quit();
    host.preferences.stored = kills[kill];
    Start();
    ExpectFinishedWithoutADraw();
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Coins(), paid);
    Restart();
    EXPECT_EQ(Coins(), paid);
  }
}

// A quit keeps the draw as the press stored it: each card comes back as it was shown, and those that had not
// yet turned are the ones the table had laid down for them.
TEST_P(DrawComesBack, AfterAQuitDuringTheReveal) {
  DealHoldAndDraw();
  Wait(GetParam().moments.back());
  ASSERT_EQ(table().state(), State::dealt);
  const std::vector<FiveCards> before = Shown();
  const std::int64_t charged = Coins();
  Quit();
  Start();
  ExpectFinishedWithoutADraw();
  const std::vector<FiveCards> after = Shown();
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t hand = 0; hand < after.size(); ++hand) {
    for (int slot = 0; slot < kHandSize; ++slot) {
      const Card &was = before[hand][slot], &is = after[hand][slot];
      EXPECT_TRUE(is.IsVisible());
      if (was.IsVisible() || hand == 0) {
        EXPECT_TRUE(is.IsSameCard(was)) << "hand " << hand << " slot " << slot;
      }
    }
  }
  const std::int64_t won = Coins() - charged;
  EXPECT_EQ(won > 0 ? Text("CurrentWinLabel") : "", won > 0 ? fmt::format("WIN {}", won / 100) : "");
  Restart();
  EXPECT_EQ(Coins(), charged + won);
}

// One hand at the screen's own 0.3 s a card, whose reveal of three cards pays 1.29 s after DRAW; a hundred
// at 0.05 s a card on each extra hand, whose reveal pays after about 15.3 s.
INSTANTIATE_TEST_SUITE_P(Tables, DrawComesBack,
                         testing::Values(Reveal{1, std::nullopt, {0, 0.5, 0.9, 1.2}},
                                         Reveal{100, 1, {0, 5, 10, 15}}),
                         [](const auto& info) { return fmt::format("{}Hands", info.param.hands); });

// While the store fails, what a press decided waits to be shown: no card turns until its flush succeeds.
TEST_F(WaitingRoundTest, NoCardTurnsBeforeItIsStored) {
  OpenLobby();
  Prefs().SetInt("video_poker_deal_speed", 3);
  SitDown(3);
  const auto faceUp = [] {
    int count = 0;
    for (const FiveCards& hand : Shown())
      count += static_cast<int>(std::ranges::count_if(hand, &Card::IsVisible));
    return count;
  };
  const auto failing = [&](bool fail) {
    if (fail) return FailSaves();
    MendSaves();
    Prefs().Flush();
  };

  failing(true);
  Tap("DealButton");
  Wait(2);
  EXPECT_EQ(faceUp(), 0);
  failing(false);
  WaitUntil([] { return table().dealButton->interactable; });
  EXPECT_EQ(faceUp(), kHandSize) << "the table's hand";

  Tap("Card2");
  const std::vector<FiveCards> dealt = Shown();
  failing(true);
  Tap("DealButton");
  Wait(2);
  EXPECT_EQ(table().state(), State::dealt);
  EXPECT_EQ(Shown(), dealt) << "a drawn card showed before it was stored";
  failing(false);
  WaitUntil([] { return table().dealButton->interactable; });
  EXPECT_EQ(table().state(), State::drawn);
  EXPECT_EQ(faceUp(), 3 * kHandSize);
}

// Each extra hand draws from its own copy of the deck, so two hands may draw the same cards.
TEST_F(WaitingRoundTest, AStoredDrawIsShownAndPaidAsItWasStored) {
  Start();
  SetBalance(kBankroll);
  Quit();
  host.preferences.stored[kKey] = std::string(
      R"({"variant":"JacksOrBetterVideoPoker","hands":3,"bet":100,"coins":1,"cards":["sa","hk","c2","d9","st"],)"
      R"("holds":[0,1],"drawn":["hasks3","dac4d5","hasks3"]})");
  Start();
  ASSERT_EQ(Screen(), "Poker3");
  EXPECT_EQ(table().state(), State::drawn);
  const auto faceUp = [](const std::string& cards) {
    FiveCards hand;
    std::ranges::copy(testing::Cards(cards), hand.begin());
    for (Card& card : hand) card.Flip();
    return hand;
  };
  EXPECT_EQ(Shown(),
            (std::vector{faceUp("sa hk ha sk s3"), faceUp("sa hk da c4 d5"), faceUp("sa hk ha sk s3")}));
  EXPECT_EQ(Text("CurrentWinLabel"), "WIN 5");  // Two pair twice, and a pair of aces.
  EXPECT_EQ(Coins(), kBankroll + 500);
  EXPECT_FALSE(host.preferences.stored.contains(kKey));
}

// A write that was left for a later flush, here the hourly bonus's deadline mended after the clock was set
// back, holds nothing back: the round that comes back is shown and paid.
TEST_F(WaitingRoundTest, AWriteLeftForALaterFlushDoesNotHoldTheDrawBack) {
  Start();
  SetBalance(kBankroll);
  StoreTimeFromNow(kNextHourlyBonusTimeKey, 30 * 86'400);
  Quit();
  host.preferences.stored[kKey] = std::string(
      R"({"variant":"JacksOrBetterVideoPoker","hands":1,"bet":100,"coins":1,"cards":["sa","hk","c2","d9","st"],)"
      R"("holds":[0,1],"drawn":["hasks3"]})");
  Start();
  ASSERT_EQ(Screen(), "Poker1");
  EXPECT_EQ(table().state(), State::drawn);
  EXPECT_EQ(Coins(), kBankroll + 200);
}

// As when another game's waiting round opened its table at the start: a deal elsewhere would replace this
// one.
TEST_F(WaitingRoundTest, PickingAGameFinishesTheWaitingRoundFirst) {
  OpenLobby();
  Prefs().SetString(kKey, R"({"variant":"DeucesWild","hands":10,"bet":100,"coins":1,)"
                          R"("cards":["c2","d2","h2","s2","sa"],"holds":[]})");
  SitDown(1);
  ASSERT_EQ(Screen(), "Poker10");
  EXPECT_EQ(Text("ScreenTitle"), "Deuces Wild");
  EXPECT_EQ(table().state(), State::dealt);
  EXPECT_EQ(std::ranges::count_if(CardsOf(table().tableCards), &Card::wild), 4);
  EXPECT_EQ(Coins(), kBankroll);
}

// GAMES from a table that a restart brought back leads among that table's games, as it does without the
// restart.
TEST_F(WaitingRoundTest, GamesFromATableThatWaitedLeadsToItsGames) {
  OpenLobby();
  Prefs().SetInt("video_poker_deal_speed", 3);
  SitDown(3);
  Play();
  Quit();
  Start();
  ASSERT_EQ(Screen(), "Poker3");
  Play();
  TapAndWait("MenuButton");
  ASSERT_EQ(Screen(), "Lobby");
  EXPECT_TRUE(CanTap(kJacksOrBetter));
  EXPECT_FALSE(CanTap("keno"));
}

class DamagedRecord : public WaitingRoundTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecord, IsDroppedUnpaidAndTheGameStartsAsUsual) {
  ExpectDroppedUnpaid(kKey, GetParam().record, "a waiting video poker round");
}

std::string Record(std::string_view variant, std::string_view hands, std::string_view bet,
                   std::string_view coins, std::string_view cards, std::string_view holds = "[]",
                   std::string_view drawn = "") {
  return fmt::format(R"({{"variant":{},"hands":{},"bet":{},"coins":{},"cards":{},"holds":{}{}}})", variant,
                     hands, bet, coins, cards, holds,
                     drawn.empty() ? "" : fmt::format(R"(,"drawn":{})", drawn));
}

constexpr char kGood[] = R"("JacksOrBetterVideoPoker")";
constexpr char kCards[] = R"(["sa","hk","c2","d9","st"])";

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecord,
    testing::Values(
        Damage{"NotJson", std::string("{\"variant\":")}, Damage{"NotText", std::int64_t{7}},
        Damage{"NoCards",
               std::string(R"({"variant":"JacksOrBetterVideoPoker","hands":1,"bet":1,"coins":1})")},
        Damage{"UnknownVariant", Record(R"("Blackjack")", "1", "100", "1", kCards)},
        Damage{"UnknownHandCount", Record(kGood, "7", "100", "1", kCards)},
        Damage{"HandCountAsText", Record(kGood, R"("3")", "100", "1", kCards)},
        Damage{"NoBet", Record(kGood, "1", "0", "1", kCards)},
        Damage{"HugeBet", Record(kGood, "100", "9000000000000000000", "5", kCards)},
        Damage{"BetAboveTheSelector", Record(kGood, "1", "10001", "1", kCards)},
        Damage{"SixCoins", Record(kGood, "1", "100", "6", kCards)},
        Damage{"UnknownCard", Record(kGood, "1", "100", "1", R"(["sa","hk","c2","d9","zz"])")},
        Damage{"DuplicatedCard", Record(kGood, "1", "100", "1", R"(["sa","hk","c2","d9","sa"])")},
        Damage{"FourCards", Record(kGood, "3", "100", "1", R"(["sa","hk","c2","d9"])")},
        Damage{"SixCards", Record(kGood, "3", "100", "1", R"(["sa","hk","c2","d9","st","s3"])")},
        Damage{"JokerWithoutJokers", Record(kGood, "1", "100", "1", R"(["sa","hk","c2","d9","jr"])")},
        Damage{"HoldOffTheTable", Record(kGood, "1", "100", "1", kCards, "[5]")},
        Damage{"HoldTwice", Record(kGood, "1", "100", "1", kCards, "[2,2]")},
        Damage{"DrawsADealtCard", Record(kGood, "1", "100", "1", kCards, "[0,1]", R"(["c3c4c2"])")},
        Damage{"DrawsACardTwice", Record(kGood, "1", "100", "1", kCards, "[0,1]", R"(["c3c4c3"])")},
        Damage{"DrawsTooFew", Record(kGood, "1", "100", "1", kCards, "[0,1]", R"(["c3c4"])")},
        Damage{"DrawsHalfACard", Record(kGood, "1", "100", "1", kCards, "[0,1]", R"(["c3c4c5c"])")},
        Damage{"DrawsTheSecondJokerWithout",
               Record(kGood, "1", "100", "1", kCards, "[0,1]", R"(["c3c4jr2"])")},
        Damage{"DrawsForTooFewHands",
               Record(kGood, "3", "100", "1", kCards, "[0,1]", R"(["c3c4c5","c3c4c5"])")},
        Damage{"DrawnNotAList", Record(kGood, "1", "100", "1", kCards, "[0,1]", R"("c3c4c5")")}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace Dervanto
