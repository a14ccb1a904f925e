/*
 * Plays the whole game through support awards, the links its buttons open and the check for
 * installed apps. The fixture starts once to learn the user ID, by which award documents are
 * keyed, and the balance that payments are measured against. Configure then replaces the remote
 * configuration and restarts, so that the game meets the document as it starts. Results are read
 * from dialogs, coins, stored preferences, opened links and the log.
 */
#include <nlohmann/json.hpp>

#include "framework/core/PSPlayer.h"
#include "framework/core/PrefsX.h"
#include "social/links/CrossPromotion.h"
#include "social/links/Utility.h"
#include "social/support/SupportManager.h"
#include "tests/support/GameTest.h"

namespace Dervanto {
namespace {

constexpr char kCompleted[] = "support_awards_completed";

class SupportTest : public testing::GameTest {
 protected:
  SupportTest() {
    Start();
    userId = PSPlayer::Instance().GetUserID();
    coins = Coins();
  }
  // The document is nested as a string, whose quotes dump() escapes, so even a broken one such as
  // "{broken" leaves the outer JSON valid.
  void Configure(const std::string& text) {
    host.data.files["remote-config.json"] = nlohmann::json{{"user_support_awards", text}}.dump();
    Restart();
  }
  void Award(const std::string& awards) { Configure("{\"" + userId + "\":" + awards + "}"); }

  std::string userId;
  std::int64_t coins = 0;
};

TEST_F(SupportTest, AnAwardWaitsForItsMessageToCloseAndIsPaidOnceWithItsMark) {
  Award(R"({"25":{"message":"Credit fix","amount":50000}})");
  // The start has already opened the message, as the restart below does without this call;
  // checking again must not open a second one.
  SupportManager::CheckSupportAwards();
  EXPECT_EQ(Dialogs(), Names{"GenericDialog"});
  Restart();  // Quitting with the message open loses nothing.
  EXPECT_EQ(Text("GenericDialog/Title"), "Support Message");
  EXPECT_EQ(Text("Summary"), "Credit fix 50000");
  EXPECT_EQ(Coins(), coins);

  // Each commit must hold the mark and the coins together, or neither: a kill between two separate
  // commits would lose the award or pay it again.
  host.preferences.onCommit = [](const PreferenceChanges& changes) {
    EXPECT_EQ(changes.contains(kCompleted), changes.contains("currency_lowBits"));
  };
  Tap("Ok");
  SupportManager::CheckSupportAwards();
  Wait(1);
  host.preferences.onCommit = nullptr;
  EXPECT_EQ(Coins(), coins + 50'000);

  // The configuration still offers award 25, so it is the stored mark that keeps it from being
  // paid again.
  Restart();
  TapAndWait("HomeButton");
  EXPECT_EQ(Dialogs(), Names{});
  EXPECT_EQ(Coins(), coins + 50'000);
}

TEST_F(SupportTest, SoundAwardsOpenInTheDocumentsOrderAndTheRestAreSkipped) {
  // Three awards open: a has no amount and so gives 0, b has its 100 in quotes, and z has its 2.5
  // cut to 2. They open by key, though the text puts z first. The amounts of huge and wide exceed
  // a signed 64-bit balance.
  Award(
      R"({"z":{"amount":2.5},"b":{"amount":"100","message":null},"negative":{"amount":-1},"word":{"amount":"x"},
            "huge":{"amount":1e300},"wide":{"amount":18446744073709551615},"list":[],"a":{},")" +
      std::string(256, 'i') + R"(":{"amount":9}})");
  EXPECT_EQ(log.Count("its amount is no number"), 4);
  EXPECT_EQ(log.Count("too long to record"), 1);
  ASSERT_EQ(Dialogs().size(), 3u);
  for (const char* amount : {"0", "100", "2"}) {
    EXPECT_EQ(Text("Summary"), std::string("You've been awarded: ") + amount);
    TapAndWait("Ok");
  }
  EXPECT_EQ(Coins(), coins + 102);
  EXPECT_EQ(PrefsX::GetStringArray(kCompleted), (Names{"a", "b", "z"}));

  const std::pair<std::string, const char*> documents[] = {
      {"{broken", "error parsing support award json"},
      {R"({"other":{"1":{}}})", "not in dictionary"},
      {"{\"" + userId + "\":7}", "award array is null!"}};
  for (const auto& [document, complaint] : documents) {
    Configure(document);
    EXPECT_TRUE(log.Saw(complaint));
    EXPECT_EQ(Dialogs(), Names{});
  }
}

TEST_F(SupportTest, TheButtonsOpenPreparedMessages) {
  TapAndWait("Settings");
  TapAndWait("Support");
  Tap("WriteToSupport");
  Tap("Close");
  Wait(1);
  Tap("Rate");
  CloseDialogs();
  TapAndWait("HomeButton");
  TapAndWait("ShareButton");
  for (const char* way : {"ShareByEmail", "ShareBySms", "ShareByChat"}) Tap(way);

  // Links keep the order of the taps: 0 is the support mail, 1 the store page, and 2 to 4 the
  // shares by mail, SMS and chat.
  ASSERT_EQ(Links().size(), 5u);
  EXPECT_TRUE(Links()[0].starts_with(
      "mailto:support@example.com?subject=Help%20Request%3a%20%3ctype%20description%20here%3e&body=I%20need%"
      "20help%20"
      "with%20the%20following%20issue%3a%20%0a%0a%20%0d%0a%0aBundle%3a%20Tarsivo%0aVersion%3a%20"))
      << Links()[0];
  EXPECT_NE(Links()[0].find("%0aStore%3a%20Google%0aUser%20ID%3a%20" + userId), std::string::npos);
  EXPECT_TRUE(Links()[0].ends_with("%0aSession%3a%201%0aDay%3a%200%0aMisc%3a%20False%0aXP%3a%200"));
  EXPECT_EQ(Links()[1], "https://play.example.com/store/apps/details?id=com.example.tarsivo");
  EXPECT_TRUE(Links()[2].starts_with("mailto:?subject=You%20Love"));
  EXPECT_TRUE(
      Links()[2].ends_with("&body=Welcome%20to%0aTarsivo%21%20https%3a%2f%2fget.example.com%2ftarsivo"));
  // The same text as in the shared mail, but SMS and chat escape it with capital hex digits.
  const std::string message = "Welcome%20to%0ATarsivo%21%20https%3A%2F%2Fget.example.com%2Ftarsivo";
  EXPECT_EQ(Links()[3], "sms:?body=" + message);
  EXPECT_EQ(Links()[4], "whatsapp://send?text=" + message);
  // The accented letter is escaped as its two UTF-8 bytes, c3 and a9, while the brackets, the star
  // and the tilde stay as they are.
  EXPECT_EQ(SupportManager::MyEscapeURL("a+b (\u00e9)*~\x7f"), "a%2bb%20(%c3%a9)*~%7f");
}

TEST_F(SupportTest, TheCardAndTheCatalogueLeadToTheStore) {
  Tap("PromoCard");
  EXPECT_TRUE(
      Links().at(0).starts_with("https://play.example.com/store/apps/"
                                "details?id=com.example.blackjack&referrer=utm_source%3Dcom.example.tarsivo"
                                "%26utm_medium%3Dxpromo%26utm_content%3Dlobby%26utm_campaign%3D"));
  EXPECT_TRUE(Reported("lobby_feature_card"));
  FindByType<CrossPromoView>()->SetImageForIdentifier(ZorbelCasinoIdentifier::None);
  Tap("PromoCard");
  EXPECT_EQ(Links().size(), 1u);

  // Opened upright and then turned, the catalogue keeps its vertical layout.
  Resize(720, 1280);
  TapAndWait("HomeButton");
  TapAndWait("MoreGamesButton");
  Resize(1280, 720);
  EXPECT_TRUE(Has("Vertical") && !Has("Horizontal"));
  const std::pair<const char*, const char*> apps[] = {
      {"Blackjack", "blackjack"}, {"Roulette", "roulette"},         {"Craps", "craps"},
      {"Slots", "slots"},         {"Video Poker", "videopoker"},    {"Solitaire", "solitaire"},
      {"Bingo", "bingo"},         {"Partner's Pick", "partnergame"}};
  for (const auto& [name, package] : apps) {
    Tap(std::string("Get ") + name);
    // Each package differs from the one before, so a tap that opened nothing would leave the
    // previous link last and fail here.
    EXPECT_NE(Links().back().find(fmt::format(".example.{}&referrer", package)), std::string::npos) << name;
  }
}

TEST_F(SupportTest, AnAppIsInstalledOnlyWhenAndroidSaysSo) {
  using Bridge = services::AndroidBridge;
  struct Phone : Bridge, Bridge::Activity, Bridge::PackageManager {
    std::shared_ptr<Bridge::Activity> CurrentActivity() override { return std::make_shared<Phone>(); }
    std::shared_ptr<Bridge::PackageManager> getPackageManager() override { return std::make_shared<Phone>(); }
    bool getLaunchIntentForPackage(const std::string& name) override {
      return name == "com.example.blackjack";
    }
  };
  EXPECT_FALSE(Utility::IsAppInstalled(ZorbelCasinoIdentifier::Blackjack));
  EXPECT_TRUE(log.Saw("Exception Getting Package Manager"));
  EXPECT_TRUE(log.Saw("Exception getLaunchIntentForPackage"));

  Provide<Bridge>(std::make_shared<Phone>());
  EXPECT_TRUE(Utility().IsAppInstalled("com.example.blackjack"));
  // With no app installed the card offers Blackjack, as the test above shows; once that counts as
  // installed, Roulette takes its place.
  EXPECT_EQ(FindByType<CrossPromoView>()->GetAppToShow(), ZorbelCasinoIdentifier::Roulette);
}

}  // namespace
}  // namespace Dervanto
