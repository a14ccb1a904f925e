/*
 * Opens the dialogs reached from the settings as a player would, by taps in the whole game, and
 * checks what they show, store and lead to. The host keeps its preferences while the game is
 * started again, so a second start shows what was saved. Some tests prepare a stored value or
 * visit a table first, because the dialogs depend on them.
 */
#include "framework/core/AppSpecificConstants.h"
#include "games/videopoker/variants/Catalogue.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"
#include "platform/ui/Ui.h"
#include "tests/support/GameTest.h"
#include "tools/driver/Inspect.h"

namespace Dervanto {
namespace {

class FrameworkDialogsTest : public testing::GameTest {
 protected:
  // Starts the game anew on each call, so a second call in a test is also a restart.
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

  // Forgets the levels set so far, so that the -80 below can only come from the new start.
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
    // The dialog opens on top of the settings, which stay open. Close then takes away the upper
    // one alone, and the next entry can be tapped.
    EXPECT_EQ(Dialogs(), (Names{"SettingsDialog", entry + "Dialog"}));
    EXPECT_EQ(Shows("Support ID: " + Prefs().GetString("user_id")), entry == "About");
    TapAndWait("Close");
  }
}

// The game that the pay table names, and what its royal flush pays at five coins.
struct ShownPays {
  std::string game;
  std::string royal;
  bool operator==(const ShownPays&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShownPays& pays) {
  return out << pays.game << " " << pays.royal;
}

TEST_F(FrameworkDialogsTest, ThePayTableShowsTheGameOfTheTableItIsOpenedAt) {
  const auto payTable = [this] {
    TapAndWait("Settings");
    TapAndWait("Paytable");
    // The royal flush stays empty if no row has that name, so a missing row fails the comparison.
    ShownPays shown{Text("PaytableDialog/Panel/Game"), ""};
    for (const engine::Object* row : tools::ObjectsNamed("Row")) {
      if (row->FindChild("Hand")->Get<engine::Label>()->text() == "ROYAL FLUSH")
        shown.royal = row->FindChild("Five")->Get<engine::Label>()->text();
    }
    CloseDialogs();
    return shown;
  };
  const ShownPays standard{"JACKS OR BETTER", "4,000"};
  Start();
  CloseDialogs();
  EXPECT_EQ(payTable(), standard);

  // The single-hand table plays for the progressive jackpot, which its own pay table shows unformatted.
  const VariantInfo& other = AllVariants()[1];
  const std::string game = ToUpper(std::string(other.title));
  Tap("PokerTab");
  Tap("1");
  TapAndWait(other.templateName, 3);
  CloseDialogs();
  // The table shows bare digits and the pay table groups them, as in 4000 and "4,000", so the
  // number is formatted before it is compared.
  const std::string jackpot = FormatGrouped(std::stoll(Text("PayoutColumn4Item0")));
  // If the jackpot equalled the fixed pay, the next check could not tell which of the two is
  // shown.
  ASSERT_NE(jackpot, standard.royal);
  EXPECT_EQ(payTable(), (ShownPays{game, jackpot}));

  TapAndWait("MenuButton");
  CloseDialogs();
  Tap("PokerTab");
  Tap("3");
  TapAndWait(other.templateName, 3);
  CloseDialogs();
  // The same game with three hands has no progressive jackpot and shows the fixed pay again.
  EXPECT_EQ(payTable(), (ShownPays{game, "4,000"}));

  TapAndWait("MenuButton");
  CloseDialogs();
  // Back in the lobby the table just left no longer counts, and the standard game is shown.
  EXPECT_EQ(payTable(), standard);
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
  // An older accepted version, so the first opening says that the terms have changed; accepting
  // stores the current one, and the second opening does not.
  host.preferences.stored["tos_current_version"] = "1/1/20";
  Start();
  CloseDialogs();
  for (const bool changed : {true, false}) {
    Open("TermsOfServiceDialog");
    EXPECT_EQ(Shows("Have Changed"), changed);
    TapAndWait("Accept");
    EXPECT_EQ(Dialogs(), Names{});
    // Puts a day between the two acceptances. Only the current date may move with it.
    MoveClock(86'400);
  }
  EXPECT_EQ(Prefs().GetString("tos_first_date"), "5/3/22+01-04-2027");
  EXPECT_EQ(Prefs().GetString("tos_current_date"), "5/3/22+01-05-2027");
}

}  // namespace
}  // namespace Dervanto
