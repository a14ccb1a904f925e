#include "framework/core/AppSpecificConstants.h"
#include "platform/engine/Preferences.h"
#include "tests/support/GameTest.h"

namespace Dervanto {
namespace {

class FrameworkDialogsTest : public testing::GameTest {
 protected:
  void OpenSettings() {
    Start();
    CloseDialogs();
    TapAndWait("Settings");
  }
};

TEST_F(FrameworkDialogsTest, MusicStaysOffAfterARestart) {
  OpenSettings();
  Tap("Music");
  EXPECT_EQ(host.audio.decibels[AudioGroup::Music], -80);

  host.audio.decibels.clear();
  OpenSettings();
  EXPECT_EQ(host.audio.decibels[AudioGroup::Music], -80);
  Tap("Music");
  EXPECT_EQ(host.audio.decibels[AudioGroup::Music], 0);
}

TEST_F(FrameworkDialogsTest, SettingsLeadToThePagesAndTheOtherDialogs) {
  OpenSettings();
  Tap("Privacy");
  Tap("Terms");
  EXPECT_EQ(Links(), (Names{DefaultAppSpecificConstants::PrivacyPolicyUrl(),
                            DefaultAppSpecificConstants::TermsOfServiceUrl()}));

  for (const std::string entry : {"Tips", "Paytable", "About"}) {
    TapAndWait(entry);
    EXPECT_EQ(Dialogs(), (Names{"SettingsDialog", entry + "Dialog"}));
    EXPECT_EQ(Shows("Support ID: " + Prefs().GetString("user_id")), entry == "About");
    TapAndWait("Close");
  }
}

TEST_F(FrameworkDialogsTest, APlayerWhoIsLoggedInCanLogOut) {
  OpenSettings();
  Tap("Login");
  TapAndWait("Confirm");
  CloseDialogs();
  TapAndWait("Settings");
  EXPECT_FALSE(Has("LoginArea"));
  Tap("Account");
  TapAndWait("Logout");
  TapAndWait("Settings");
  EXPECT_TRUE(Has("LoginArea"));
  EXPECT_FALSE(Has("AccountArea"));
}

TEST_F(FrameworkDialogsTest, AcceptingTheTermsAgainKeepsTheFirstDate) {
  host.preferences.stored["tos_current_version"] = "1/1/20";
  Start();
  CloseDialogs();
  for (const bool changed : {true, false}) {
    Open("TermsOfServiceDialog");
    EXPECT_EQ(Shows("Have Changed"), changed);
    TapAndWait("Accept");
    EXPECT_EQ(Dialogs(), Names{});
    MoveClock(86'400);
  }
  EXPECT_EQ(Prefs().GetString("tos_first_date"), "5/3/22+01-04-2027");
  EXPECT_EQ(Prefs().GetString("tos_current_date"), "5/3/22+01-05-2027");
}

}  // namespace
}  // namespace Dervanto
