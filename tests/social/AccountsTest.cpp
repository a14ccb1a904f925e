/*
 * Tests the profile, the nickname, connecting and removing an account, suspension, and the email
 * sign-in and registration dialogs. The fixture starts the app in its constructor, so a test
 * begins on the running home screen and works by taps and typed text. The backend's answers are
 * raised by hand as events, which lets a test choose their order and send some too late. The last
 * suite needs no app and checks the email pattern directly.
 */
#include "framework/core/Coins.h"
#include "framework/core/PSPlayer.h"
#include "games/videopoker/rules/VideoPokerStats.h"
#include "platform/engine/Quit.h"
#include "social/accounts/EmailDialogs.h"
#include "social/leaderboard/GameServiceManager.h"
#include "social/network/FacebookManager.h"
#include "tests/support/GameTest.h"

namespace Dervanto {
namespace {

using Backend = GameServiceManager;

class AccountsTest : public testing::GameTest {
 protected:
  AccountsTest() { Start(); }

  // Replaces the text of the field that the tap gives the keyboard to.
  void Enter(std::string_view control, std::string_view text) {
    Tap(control);
    TextField& field = *Handle(TextField::Focused());
    while (!field.text().empty()) field.Press(Key::Backspace);
    field.Type(text);
    // Ends the edit. The nickname test leaves this key out once, to quit with the field still
    // open.
    field.Press(Key::Enter);
  }
};

TEST_F(AccountsTest, TheProfileShowsTheRecordAndReadsTheStatisticsAfresh) {
  // Credits the difference, so the balance is exactly 123,456 whatever the player started with.
  CreditCoins(123'456 - Coins());
  TapAndWait("Profile");
  EXPECT_EQ(Text("UserCash"), "$1,234.56");
  EXPECT_EQ(Text("MemberSince"), "January 04, 2027");
  Tap("CopyUserId");
  EXPECT_EQ(host.desktop.clipboard, PSPlayer::Instance().GetUserID());

  Tap("StatisticsTab");
  // Looked at once while empty, so that the second visit has to read the numbers again and can't
  // show the first ones.
  EXPECT_EQ(Text("BiggestWin"), "$0");
  Tap("ProfileTab");
  // Three wins in four hands. The longest run is the first two, since the 0 breaks it before the
  // last win.
  for (const std::int64_t win : {100, 123'450, 0, 200}) {
    VideoPokerStats::AddHandPlayed(win, "Jacks", 1, PokerHandType::FLUSH, false);
    VideoPokerStats::AddRoundPlayed(win, 1, "Jacks");
  }
  Tap("StatisticsTab");
  EXPECT_EQ((Names{Text("HandsPlayed"), Text("TotalWins"), Text("WinsInARow"), Text("BiggestWin")}),
            (Names{"4", "3", "2", "$1234.5"}));
  EXPECT_FALSE(Has("UserCash"));
}

TEST_F(AccountsTest, AnEditedNicknameIsKeptAndShownEverywhereUnlessItIsBlank) {
  TapAndWait("Profile");
  EXPECT_FALSE(CanTap("Nickname"));
  Enter("EditNickname", " <b>Lucky</b> ");
  // The blanks around the name are cut, and its tags are shown as typed, not taken as formatting.
  EXPECT_EQ(Text("DisplayName"), "<b>Lucky</b>");
  Enter("EditNickname", "  ");
  // A name of blanks only is refused and the previous one stays.
  EXPECT_EQ(Text("Nickname/Text"), "<b>Lucky</b>");
  EXPECT_FALSE(CanTap("Nickname"));

  Tap("EditNickname");
  Type("7");
  Restart();  // In the middle of an edit.
  // The 7 was typed without Enter, and quitting still has to keep it.
  EXPECT_EQ(Text("DisplayName"), "<b>Lucky</b>7");
}

TEST_F(AccountsTest, AnAccountIsConnectedFromTheProfileAndDisconnectedOnlyAfterAConfirmation) {
  TapAndWait("Profile");
  EXPECT_FALSE(Has("LoggedIn"));
  TapAndWait("Login");
  TapAndWait("Confirm", 3);
  CloseDialogs();
  TapAndWait("Profile");
  EXPECT_TRUE(CanTap("Invite") && !Has("Login"));
  CloseDialogs();

  // The first request is cancelled and the second left open, so the account must still be
  // connected when the list ends.
  for (const char* control : {"Settings", "Account", "DeleteAccount", "Cancel", "DeleteAccount"})
    TapAndWait(control);
  EXPECT_TRUE(FacebookManager::IsLoggedIn());
  TapAndWait("Accept");
  EXPECT_FALSE(FacebookManager::IsLoggedIn());
  EXPECT_EQ(Dialogs(), Names{});
}

TEST_F(AccountsTest, ASuspensionNeedsItsWordAndGoesToSupport) {
  for (const char* control : {"Settings", "PlaySafe", "ReadMore", "TakeABreak", "RequestSuspension"})
    TapAndWait(control);
  // An empty word, a longer one and one with a blank inside are all refused. Case and outer blanks
  // don't matter, as the accepted word below shows.
  for (const char* wrong : {"", "SUSPENDED", "SUS PEND"}) {
    Enter("Word", wrong);
    Tap("Suspend");
    EXPECT_TRUE(Has("WrongWord"));
  }
  EXPECT_EQ(Links(), Names{"https://www.example.com/responsible-play"});
  EXPECT_FALSE(Prefs().HasKey("suspend"));

  Enter("Word", " SusPend ");
  TapAndWait("Suspend");
  // Looks at the storage itself, so the suspension is already kept before the player closes the
  // dialog and the app quits.
  EXPECT_TRUE(host.preferences.stored.contains("suspend"));
  EXPECT_NE(Links().back().find("subject=Self%20Suspend%20Request&body=Please%20Suspend%20My%20Account"),
            std::string::npos);
  EXPECT_FALSE(IsQuitRequested());
  Tap("Close");
  EXPECT_TRUE(IsQuitRequested());

  Restart();
  // The stored suspension opens nothing by itself at this start, so the dialog is opened by hand.
  EXPECT_EQ(Dialogs(), Names{});
  Open("BannedPlayerDialog");
  Tap("ClearSuspend");
  EXPECT_FALSE(host.preferences.stored.contains("suspend"));
}

TEST_F(AccountsTest, SigningInWaitsForTheBackendAndCanAlwaysBeLeft) {
  Open("LoginDialog");
  Tap("SignIn");
  EXPECT_EQ(Text("Status"), "Please enter an email");
  Enter("Email", "a@bc.de");
  Tap("SignIn");
  EXPECT_EQ(Text("Status"), "Please enter a password");
  Enter("Password", "hunter2");
  Tap("SignIn");
  EXPECT_EQ(Text("Status"), "Signing in");
  // While the request runs it can't be sent again or left by Back, and the password shows neither
  // on screen nor in the log. Close stays usable in case no answer comes.
  EXPECT_FALSE(CanTap("SignIn") || CanTap("Back") || Shows("hunter2") || log.Saw("hunter2"));
  EXPECT_TRUE(CanTap("Close"));

  Backend::OnLoginFailure().Raise();
  // Sent after the failure has ended the request. If the dialog still listened, it would report a
  // sign-in here.
  Backend::OnLoginSuccess().Raise();  // It has stopped listening.
  EXPECT_EQ(Text("Status"), "");
  Tap("SignIn");
  Backend::OnLoginSuccess().Raise();
  EXPECT_EQ(Text("Status"), "Signed in successfully");
  Backend::OnGetDetailsSuccess().Raise();
  Wait(1.5);
  EXPECT_EQ(Dialogs(), Names{});
  // The dialog has closed, so a late answer must reach no listener.
  Backend::OnGetDetailsFailure().Raise();
  EXPECT_FALSE(log.Saw("error getting user details"));
}

TEST_F(AccountsTest, RegistrationNamesTheFirstFault) {
  Open("RegisterDialog");
  // The limit counts UTF-16 units: 18 letters and an emoji of two make exactly 20, and one more
  // letter makes 21.
  const std::string longest = std::string(18, 'p') + "\U0001F600";  // The last takes two units.
  const std::tuple<const char*, std::string, const char*> steps[] = {
      {"Email", "a@b", "Please enter a valid email address"},
      {"Email", "a@bc.de", "Please enter a username"},
      {"Username", "Ann", "Please enter a password"},
      {"Password", longest + "p", "Passwords must be no more than 20 characters"},
      {"Password", longest, "Passwords do not match"}};
  // Each step repairs the fault that the one before it reported, so the next check in line is the
  // one to speak.
  for (const auto& [field, text, status] : steps) {
    Enter(field, text);
    Tap("Register");
    EXPECT_EQ(Text("Status"), status);
  }
  Enter("ConfirmPassword", longest);
  // Two of the backend's errors have a text of their own, and another one is shown as it came.
  for (const auto& [error, status] : {std::pair{"nickname", "This nickname is already in use"},
                                      {"email", "This email has already been registered"},
                                      {"Busy", "Busy"}}) {
    Tap("Register");
    // Locked while the request runs. The failure has to unlock it, or the next tap of the loop
    // would do nothing.
    EXPECT_FALSE(CanTap("Register"));
    Backend::OnRegisterEmailFailure().Raise(error);
    EXPECT_EQ(Text("Status"), status);
  }
  Tap("Register");
  TapAndWait("Close");
  Backend::OnRegisterEmailSuccess().Raise();  // After the dialog has gone.
  EXPECT_EQ(Dialogs(), Names{});
}

TEST(EmailPatternTest, TakesUnicodeWordsAndGivesUpOnEndlessBacktracking) {
  for (const char* valid :
       {"a@bc.com", "an.na@10.0.0.1", "jose\u0301@ex-ample.co.uk", "\u674e\u203f@ab.cn"}) {
    EXPECT_TRUE(RegisterDialog::IsValidEmail(valid)) << valid;
  }
  std::string ambiguous = "ab@";
  // Over 200 characters that can be divided in a great many ways, and the 1 added below spoils the
  // match at the very end. The check has to give up and answer no, not try them all.
  for (int i = 0; i < 22; ++i) ambiguous += "aaaaaaaaaa.";
  // Among them are a number above 255 in an address, an ending of five letters, a trailing line
  // break, a sign that is no letter, a broken UTF-8 byte and a megabyte of text.
  const std::string invalid[] = {"",
                                 "a@b.com",
                                 "ab@com",
                                 "ab@cd.abcde",
                                 "ab@1.2.3.256",
                                 "1@ab.cd",
                                 "ab@cd.ef\n",
                                 "\u00bd\u00bd@ab.cd",
                                 "a\xff@ab.cd",
                                 ambiguous + "1",
                                 std::string(1 << 20, 'a')};
  for (const std::string& text : invalid)
    EXPECT_FALSE(RegisterDialog::IsValidEmail(text)) << text.substr(0, 40);
  EXPECT_FALSE(RegisterDialog::IsValidEmail(std::nullopt));
}

}  // namespace
}  // namespace Dervanto
