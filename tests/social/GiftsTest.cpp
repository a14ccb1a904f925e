/*
 * Plays the gift, request and friend dialogs against a scripted network and checks coins, badge,
 * stored lists and outgoing messages. The tests share one starting state: a badge of 6 stands for
 * three gifts from friends, two calls for help and one gift in the news list. Controls are tapped
 * by name, and waits let the scripted answers come in before results are read. Two stored lists
 * carry the rules: requests_to_delete marks what has been collected until the network has deleted
 * it, and sent_gift_messages holds a friend back for a day. Restarts and clock moves check that
 * both outlast the session.
 */
#include "social/gifts/GiftManager.h"
#include "social/gifts/ReceiveGiftsDialog.h"
#include "tests/social/SocialTest.h"

namespace testing {
namespace {

using namespace Dervanto;

class GiftsTest : public SocialTest {
 protected:
  // Counts the flushes that change the balance, and fails on one that does not change `mark` as well.
  void ExpectCoinsOnlyWith(std::string mark) {
    // The hook takes `mark` by value, since it runs long after this call has returned. It sees a
    // flush while `stored` still holds the earlier balance, which is why comparing the two tells a
    // payment from a balance written again unchanged. Another call replaces the hook and its mark,
    // but the count in `payments` goes on.
    host.preferences.onCommit = [this, mark](const PreferenceChanges& changes) {
      const auto coins = changes.find("currency_lowBits");
      if (coins == changes.end() || coins->second == host.preferences.stored.at(coins->first)) return;
      ++payments;
      EXPECT_TRUE(changes.contains(mark));
    };
  }
  // The hook holds a pointer to this fixture and writes to `payments`, so it must be gone before
  // that member is.
  void TearDown() override { host.preferences.onCommit = nullptr; }

  int payments = 0;
};

TEST_F(GiftsTest, EachGiftIsPaidOnceAndSavedWithItsMark) {
  BeginLoggedIn();
  const auto before = Coins();
  TapAndWait("GiftsButton");
  EXPECT_TRUE(Shows("more gift(s) and have $60 to collect!"));

  // The news gift is not part of the $60: it pays 2000 coins and takes the badge from 6 to 5,
  // while the text falls to $40 only after a friend's gift is collected below.
  ExpectCoinsOnlyWith("default_gift");
  Tap("NewsList/CollectGift");
  EXPECT_EQ(Coins(), before + 2000);
  EXPECT_EQ(Text("GiftsBadge"), "5");

  ExpectCoinsOnlyWith("requests_to_delete");
  Tap("GiftList/CollectGift");
  EXPECT_EQ(Coins(), before + 4000);
  EXPECT_TRUE(Shows("$40 to collect!"));

  // Neither a hidden list nor a second dialog that shows the same gifts changes what is paid.
  const Handle<ReceiveGiftsDialog> first = FindByType<ReceiveGiftsDialog>();
  Open("ReceiveGiftsDialog");
  // With the news tab in front the gift list is hidden, yet Collect must still pay its two
  // remaining gifts, 4000 coins in one flush. The first dialog shows the same two and is then told
  // to collect them as well. That must add nothing, so the total is 8000 coins in three payments.
  Tap("NewsTab");
  TapAndWait("Collect");
  first->CollectAllGifts();
  Wait(1);
  EXPECT_EQ(Coins(), before + 8000);
  EXPECT_EQ(payments, 3);
  EXPECT_FALSE(Prefs().HasKey("requests_to_delete"));
  EXPECT_TRUE(network->sent.empty());

  host.preferences.onCommit = nullptr;
  Restart();
  EXPECT_EQ(Text("GiftsBadge"), "2");  // The calls for help.
}

TEST_F(GiftsTest, AGiftWhoseDeletionFailedStaysCollectedAndIsDeletedAtTheNextStart) {
  BeginLoggedIn();
  // One of the three deletions is refused. Its id has to stay in the stored list, because the next
  // fetch brings the request again and that mark alone tells that it was paid.
  network->answers["9002_1000"] = {.error = "Try later"};
  TapAndWait("GiftsButton");
  TapAndWait("Collect");
  Manager().FetchGifts();
  TapAndWait("GiftsButton");
  EXPECT_TRUE(log.Saw("Try later"));
  EXPECT_EQ(StoredTexts("requests_to_delete"), Names{"9002_1000"});
  EXPECT_FALSE(Has("GiftList/CollectGift"));
  // Three of the six are collected, which leaves the two calls for help and the news gift.
  EXPECT_EQ(Text("GiftsBadge"), "3");

  Restart();
  EXPECT_FALSE(Prefs().HasKey("requests_to_delete"));
  EXPECT_EQ(Text("GiftsBadge"), "3");
}

TEST_F(GiftsTest, AFetchThatOverlapsADeletionDoesNotBringTheGiftBack) {
  BeginLoggedIn();
  network->answers["/me/apprequests"] = {
      .body = R"({"data":[{"id":"9001_1000","from":{"id":"1001","name":"A"},"data":"Gift"}]})"};
  // The fetch is under way before the gift is collected, so its late answer still lists 9001_1000.
  // A badge above 3 would mean that the answer had put the collected gift back.
  network->delay = 3;
  Manager().FetchGifts();
  TapAndWait("GiftsButton");
  TapAndWait("Collect", 3);
  EXPECT_EQ(Text("GiftsBadge"), "3");
}

TEST_F(GiftsTest, HelpIsAnsweredWithAGiftAndSendingBackSkipsWhoHadOne) {
  BeginLoggedIn();
  // An entry of today for 1002 takes that friend out of the gifts sent back, which leaves 1001 and
  // 1004 of the three givers.
  SentList("sent_gift_messages").Add("1002");
  TapAndWait("GiftsButton");
  EXPECT_EQ(Column("GiftList", "Name").back(), "Elena could use some chips");
  Tap("HelpFriend");
  TapAndWait("Confirm");
  // SendBack has to be tapped before Collect: the confirmation that follows Collect is the one for
  // the returned gifts.
  Tap("SendBack");
  Tap("Collect");
  TapAndWait("Confirm");
  EXPECT_EQ(network->sent, (Names{"Gift to 1005", "Gift to 1001,1004"}));
  // Three gifts and one answered call are gone from the six; the other call and the news gift
  // remain.
  EXPECT_EQ(Text("GiftsBadge"), "2");
}

TEST_F(GiftsTest, ACallForHelpIsUsedUpOnlyByAGiftThatWasSentAndKeepsTheDaysLimit) {
  BeginLoggedIn();
  SentList("sent_gift_messages").Add("1003");  // Carmen had a gift today.
  TapAndWait("GiftsButton");
  EXPECT_EQ(Column("GiftList", "HelpFriend"), (Names{"Sent", "SEND GIFT"}));
  // Going past the button shows that the handler itself keeps the day's limit.
  FindByType<SendHelpCell>()->OnClickSend();  // Carmen's row's own handler.
  Step(2);
  EXPECT_TRUE(network->sent.empty());

  Tap("HelpFriend");
  EXPECT_TRUE(Shows("Send this to your test friend Elena?"));
  // A cancelled send must leave the call open: the row still offers the gift, the count stays at 6
  // and no mark is stored.
  TapAndWait("Cancel");
  EXPECT_EQ(Column("GiftList", "HelpFriend"), (Names{"Sent", "SEND GIFT"}));
  EXPECT_EQ(GiftManager::GetGiftCount(), 6);
  EXPECT_FALSE(Prefs().HasKey("requests_to_delete"));

  Tap("HelpFriend");
  TapAndWait("Confirm");
  EXPECT_EQ(Column("GiftList", "HelpFriend"), (Names{"Sent", "Sent"}));
  // The scripted network lists a message when it is put up for confirmation, so the cancelled one
  // is in here too. Code that needs the confirmed one has to look at the last entry.
  EXPECT_EQ(network->sent, (Names{"Gift to 1005", "Gift to 1005"}));
  EXPECT_EQ(GiftManager::GetGiftCount(), 5);

  Restart();
  TapAndWait("GiftsButton");
  // Elena's call was answered and does not return. Carmen's was never used up; it is merely held
  // by today's gift and opens again a day later.
  EXPECT_EQ(Column("GiftList", "HelpFriend"), Names{"Sent"});
  EXPECT_EQ(std::ranges::count(Column("GiftList", "Name"), "Elena could use some chips"), 0);
  CloseDialogs();
  MoveClock(86'400);
  TapAndWait("GiftsButton");
  EXPECT_EQ(Column("GiftList", "HelpFriend"), Names{"SEND GIFT"});
}

TEST_F(GiftsTest, AUsedRowStaysUnderTheFingerUntilTheListOpensAgain) {
  BeginLoggedIn();
  TapAndWait("GiftsButton");
  const auto before = Coins();
  // The position is taken once and pressed twice. If the used row vanished, the next row would
  // move up and the second press would collect that gift unasked, giving 4000 coins instead of
  // 2000.
  const engine::Vec2 spot = CenterOf("GiftList/CollectGift");
  for (int press = 0; press < 2; ++press) {
    Down(spot);
    Up(spot);
    Wait(0.5);
  }
  EXPECT_EQ(Coins(), before + 2000);
  EXPECT_EQ(Dialogs(), Names{"ReceiveGiftsDialog"});
  EXPECT_EQ(std::ranges::count(Column("GiftList", "CollectGift"), "COLLECTED"), 1);
  EXPECT_TRUE(Shows("$40 to collect!"));

  CloseDialogs();
  TapAndWait("GiftsButton");
  EXPECT_EQ(Column("GiftList", "CollectGift"), Names(2, "COLLECT"));
}

TEST_F(GiftsTest, CollectAllIsOfferedOnlyWhileAGiftWaits) {
  BeginLoggedIn();
  TapAndWait("GiftsButton");
  for (int gift = 0; gift < 3; ++gift) {
    EXPECT_TRUE(CanTap("Collect")) << gift;
    TapAndWait("GiftList/CollectGift", 0.5);
  }
  EXPECT_FALSE(CanTap("Collect"));
  EXPECT_FALSE(CanTap("SendBack"));
  EXPECT_TRUE(Shows("You can send 5 more gift(s)!"));
  EXPECT_EQ(Column("GiftList", "HelpFriend").size(), 2u);  // Calls for help are no gifts to collect.
}

TEST_F(GiftsTest, OnlyAConfirmedSendHoldsAFriendBackAndOnlyForADay) {
  BeginLoggedIn();
  Open("SendGiftsDialog");
  EXPECT_FALSE(CanTap("Send"));
  Tap("SelectAll");
  Tap("Send");
  TapAndWait("Cancel");
  EXPECT_TRUE(StoredTexts("sent_gift_messages").empty());
  Tap("SelectAll");
  // One friend is sent a gift, not eleven: the second tap on SelectAll takes back the selection
  // that outlived the cancel, and Tick then picks a single row.
  Tap("Tick");
  Tap("Send");
  TapAndWait("Confirm");
  EXPECT_EQ(network->sent.back(), "Gift to 1012");

  // The dialog is closed and opened anew for each count, so that its list is built by the clock as
  // it stands then.
  const auto offered = [&](const std::string& dialog) {
    CloseDialogs();
    Open(dialog);
    return Column("FriendList", "Name").size();
  };
  // One minute short of a day the friend is still missing from the gift list, 11 of 12, but can be
  // asked for help: the two kinds of message are held back separately.
  MoveClock(86'400 - 60);
  EXPECT_EQ(offered("SendGiftsDialog"), 11u);
  EXPECT_EQ(offered("RequestGiftsDialog"), 12u);
  MoveClock(60);
  EXPECT_EQ(offered("SendGiftsDialog"), 12u);
}

TEST_F(GiftsTest, ARowsButtonSendsToThatFriendAlone) {
  BeginLoggedIn();
  for (const auto& [dialog, button] :
       {std::pair{"SendGiftsDialog", "SendGift"}, {"RequestGiftsDialog", "AskFriend"}}) {
    Open(dialog);
    // Everyone is selected first to show that a row's own button ignores the selection.
    Tap("SelectAll");
    Tap(button);
    TapAndWait("Confirm");
    CloseDialogs();
  }
  EXPECT_EQ(network->sent, (Names{"Gift to 1012", "Help to 1012"}));
}

TEST_F(GiftsTest, AskingEveryoneLeavesNobodyToAsk) {
  Begin();
  OpenFromHome("AskButton");
  Tap("Login");
  TapAndWait("Confirm");
  OpenFromHome("AskButton");
  EXPECT_FALSE(CanTap("Send"));
  Tap("SelectAll");
  EXPECT_TRUE(CanTap("SelectNone"));
  Tap("Send");
  TapAndWait("Confirm");
  EXPECT_TRUE(network->sent.back().starts_with("Help to 1001,1002,"));

  OpenFromHome("AskButton");
  EXPECT_TRUE(Has("NoFriends"));
  EXPECT_FALSE(CanTap("Send"));
}

// A damaged list of collected requests hides the requests on hand when it is found, and no later one.
TEST_F(GiftsTest, ADamagedListOfCollectedRequestsHoldsOnlyTheRequestsOnHand) {
  Begin();
  // Builds an answer from ids of four digits written without a gap: "90029005" gives the requests
  // 9002_1000 from 1002 and 9005_1000 from 1005. The length must be a multiple of four.
  const auto gifts = [](std::string ids) {
    std::string data;
    for (std::size_t at = 0; at < ids.size(); at += 4) {
      data += fmt::format(R"({}{{"id":"{}_1000","from":{{"id":"10{}","name":"A"}},"data":"Gift"}})",
                          data.empty() ? "" : ",", ids.substr(at, 4), ids.substr(at + 2, 2));
    }
    return ScriptedNetwork::Result{.body = R"({"data":[)" + data + "]}"};
  };
  network->answers["/me/apprequests"] = gifts("9001900290039004");
  // The bad value is in place before the login, while no request is on hand, so it is the login's
  // fetch that has something to hide.
  Prefs().SetString("requests_to_delete", "AQIB|abc");
  log.Allow("is not a string array");
  log.Allow("The list requests_to_delete is damaged");
  EXPECT_EQ(Manager().GetUnprocessedRequestCount(), 0);
  LogIn();
  EXPECT_EQ(Manager().GetUnprocessedRequestCount(), 0);
  EXPECT_EQ(Prefs().GetString("requests_to_delete_damaged"), R"({"requests_to_delete":"AQIB|abc"})");
  // All four requests count as collected now, since nobody can tell which of them were paid. The
  // unreadable text is kept under a key of its own.
  EXPECT_EQ(StoredTexts("requests_to_delete"), (Names{"9001_1000", "9002_1000", "9003_1000", "9004_1000"}));

  network->answers["/me/apprequests"] = gifts("90029005");
  Manager().FetchGifts();
  Wait(1);
  EXPECT_EQ(Manager().GetUnprocessedRequestCount(), 1);
  // Of the later answer 9005 is new and pays, while 9002 was on hand when the damage was found and
  // stays refused.
  EXPECT_TRUE(GiftManager::Collect("9005_1000", 2000));
  EXPECT_FALSE(GiftManager::Collect("9002_1000", 2000));
}

// The day between two sends to one friend is a day of the boot clock: setting the wall clock ahead, also
// across a restart, frees no friend early. After a new boot the list's own times tell.
TEST_F(GiftsTest, ADaysWaitForAFriendIsNoShorterForAClockSetAhead) {
  Begin();
  SentList("sent_gift_messages").Add("1003");
  // SetClock shifts the wall clock alone, MoveClock lets time pass on both. In days from the start
  // the wall clock goes to 2, then 3 where 1004 is sent a gift, back to 0, and at last to 4, one
  // day after that send.
  SetClock(2 * 86'400);
  EXPECT_FALSE(GiftManager::EligibleToSendGift("1003"));
  Restart();
  EXPECT_FALSE(GiftManager::EligibleToSendGift("1003"));
  MoveClock(86'400);
  EXPECT_TRUE(GiftManager::EligibleToSendGift("1003"));

  SentList("sent_gift_messages").Add("1004");
  SetClock(-3 * 86'400);
  EXPECT_FALSE(GiftManager::EligibleToSendGift("1004"));
  host.clock.NewBoot();
  Restart();
  EXPECT_FALSE(GiftManager::EligibleToSendGift("1004")) << "the clock set back holds it longer, never less";
  SetClock(4 * 86'400);  // A day after the send, by the wall clock that the new boot goes by.
  EXPECT_TRUE(GiftManager::EligibleToSendGift("1004"));
}

// A damaged list of sends holds back, for a day, every friend listed when it is found.
TEST_F(GiftsTest, ADamagedSentListHoldsBackTheFriendsListedForADay) {
  BeginLoggedIn();
  log.Allow("Corrupt preference file");
  for (const char* key : {"sent_gift_messages", "sent_help_messages"}) {
    Prefs().SetString(key, "AwIB|a");
    log.Allow(fmt::format("The list {} is damaged", key));
  }
  const auto offered = [&](const std::string& dialog) {
    CloseDialogs();
    Open(dialog);
    return Column("FriendList", "Name").size();
  };
  EXPECT_EQ(offered("SendGiftsDialog"), 0u);
  EXPECT_EQ(offered("RequestGiftsDialog"), 0u);
  EXPECT_EQ(Prefs().GetString("sent_gift_messages_damaged"), R"({"sent_gift_messages":"AwIB|a"})");
  // The day runs from the moment the damage was found, which was the first opening of the dialog,
  // so all 12 friends return together.
  MoveClock(86'400 - 60);
  EXPECT_EQ(offered("SendGiftsDialog"), 0u);
  MoveClock(60);
  EXPECT_EQ(offered("SendGiftsDialog"), 12u);
  EXPECT_EQ(offered("RequestGiftsDialog"), 12u);
}

TEST_F(GiftsTest, MalformedSentEntriesBlockNobody) {
  Begin();
  const std::string later = std::to_string(UtcNow() + kTicksPerDay);
  // An entry is an id, an underscore and a time. The split is at the last underscore, so "a_b" is
  // a valid id. Missing, unreadable and oversized times hold nobody, nor does one long past, and
  // the old entry "3_5" does not cancel the newer one for the same friend.
  PrefsX::SetStringArray("sent_gift_messages", {"1", "2_soon", "_", "3_" + later, "3_5", "4_5",
                                                "a_b_" + later, "5_" + later + "999"});
  for (const char* id : {"1", "2", "4", "a", "5"}) EXPECT_TRUE(GiftManager::EligibleToSendGift(id)) << id;
  for (const char* id : {"3", "a_b"}) EXPECT_FALSE(GiftManager::EligibleToSendGift(id)) << id;
  EXPECT_TRUE(log.Saw("bad stored value of sent_gift_messages"));
}

TEST_F(GiftsTest, PicturesThatArriveAfterTheDialogClosedAreStillKept) {
  BeginLoggedIn();
  Manager().FriendImages.clear();
  network->answers["/1001/picture"] = {.body = host.data.files.at("1001.png")};
  // With the answer five seconds away, the dialog that asked for the picture is closed first; the
  // manager has to take it in alone.
  network->delay = 5;
  TapAndWait("GiftsButton");
  TapAndWait("Close", 5);
  EXPECT_TRUE(Manager().FriendImages.contains("1001"));
}

TEST_F(GiftsTest, TheFriendsListMarksWhoWasSentAGift) {
  Begin();
  OpenFromHome("FriendsButton");
  EXPECT_EQ(Text("Login"), "LOGIN TO \nADD FRIENDS");
  EXPECT_FALSE(Has("Invite"));
  Tap("Login");
  TapAndWait("Confirm");

  OpenFromHome("FriendsButton");
  Tap("SendGift");
  TapAndWait("Confirm");
  OpenFromHome("FriendsButton");
  Names buttons(11, "SEND GIFT");
  // A friend who has had a gift moves to the end of the list, and GiftAll leaves that friend out:
  // its ids end at 1011 because 1012 was served by the single send.
  buttons.push_back("Sent");
  EXPECT_EQ(Column("FriendList", "SendGift"), buttons);

  Tap("GiftAll");
  TapAndWait("Confirm");
  EXPECT_TRUE(network->sent.back().ends_with(",1010,1011"));
  EXPECT_EQ(Column("FriendList", "SendGift"), Names(12, "Sent"));
  EXPECT_FALSE(CanTap("GiftAll"));
}

}  // namespace
}  // namespace testing
