// Sits a well-off player at a video poker table, by real taps, and can stack the cards.
#pragma once

#include "framework/core/Coins.h"
#include "framework/core/PSApplication.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"
#include "games/videopoker/table/VideoPokerScene.h"
#include "tests/games/videopoker/Hands.h"
#include "tests/support/GameTest.h"

namespace Dervanto {

// A record planted where a table keeps one, named by what makes it wrong.
struct Damage {
  const char* what;
  PreferenceValue record;
};

class TableTest : public testing::GameTest {
 protected:
  using State = VideoPokerScene::GameState;
  static constexpr char kJacksOrBetter[] = "JacksOrBetterVideoPoker";
  static constexpr std::int64_t kBankroll = 10'000'000;

  void OpenLobby() {
    Start();
    CloseDialogs();
    // Keeps the hourly bonus's dialog away from the tables.
    StoreTimeFromNow(kNextHourlyBonusTimeKey, 86'400);
    SetBalance(kBankroll);
    Tap("PokerTab");
  }

  void SitDown(int hands, std::string_view variant = kJacksOrBetter) {
    Tap("HandCounts/" + std::to_string(hands));
    TapAndWait(variant);
  }

  static VideoPokerScene& table() { return *Handle<VideoPokerScene>(FindByType<VideoPokerScene>()); }
  static std::vector<VideoPokerHandView*> ExtraHands() {
    return table().object().GetAllInChildren<VideoPokerHandView>();
  }

  // Replaces the five face-down cards, as in "st sj sq sk sa", in every hand.
  static void Stack(const std::string& cards) {
    int slot = 0;
    for (const Card& card : testing::Cards(cards)) {
      table().tableCards.at(slot)->SetCard(card);
      for (VideoPokerHandView* hand : ExtraHands()) hand->SetCardAtSlot(card, slot);
      ++slot;
    }
  }

  // A record that can't be right is dropped with one error that names it as `what`, and pays nothing: the
  // game starts where it always does, with the balance it had.
  void ExpectDroppedUnpaid(const std::string& key, const PreferenceValue& record, const std::string& what) {
    Start();
    const std::string usualScreen = Screen();
    SetBalance(kBankroll);
    Quit();
    host.preferences.stored[key] = record;
    const std::string complaint = "Dropping the damaged record of " + what;
    log.Allow(complaint);
    Start();
    EXPECT_EQ(log.Count(complaint), 1);
    EXPECT_FALSE(host.preferences.stored.contains(key));
    EXPECT_EQ(Screen(), usualScreen);
    EXPECT_EQ(Coins(), kBankroll);
  }

  // Presses the button and waits until the table wants the next press.
  void Play(std::string_view button = "DealButton") {
    Tap(button);
    WaitUntil([] { return table().dealButton->interactable; }, 60);
  }
  void HoldAll() {
    for (int slot = 0; slot < kHandSize; ++slot) Tap("Card" + std::to_string(slot));
  }
  // For the first round at a table: deals those cards and stands pat.
  void PlayPat(const std::string& cards, std::string_view dealWith = "DealButton") {
    Stack(cards);
    Play(dealWith);
    HoldAll();
    Play();
  }
};

}  // namespace Dervanto
