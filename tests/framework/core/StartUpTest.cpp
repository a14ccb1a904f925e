/*
 * Runs the application's whole start-up against recording ports and sandbox online services, and
 * checks what is done, in which order and what is stored. Launch restarts the game, provides the
 * services and then instantiates the shell, stopping before the first frame; Run goes on to let
 * time pass. Stored preferences survive from one launch to the next, so a second launch in a test
 * plays a returning player. Hooks on the host's commits show which values reach the store
 * together.
 */
#include "app/sandbox/Sandbox.h"
#include "app/sandbox/SandboxOnlineServices.h"
#include "framework/core/Coins.h"
#include "framework/core/Owed.h"
#include "framework/core/PSApplication.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/Ports.h"
#include "framework/core/PrefsX.h"
#include "framework/ui/PSUIManager.h"
#include "tests/support/EngineTest.h"

namespace Dervanto {
namespace {

// One object stands behind all of these ports and appends a word for each call, so a single string
// comparison checks the order, the number and the absence of steps.
struct Steps : AdsPort, NotificationsPort, SupportAwardsPort, SocialLoginPort, FirstSessionPort {
  // The word depends on whether the start still counts as cold at the time of the call, so
  // initializing the networks too late shows up as a different string.
  void InitializeAdNetworks() override { taken += PSApplication::coldStartup() ? "ads " : "late-ads "; }
  void CheckNotificationOpen(bool cold) override { taken += cold ? "opened " : "warm "; }
  void ShowStartupInterstitial() override { taken += "offer "; }
  void ShowLobbyInterstitial() override { taken += "lobby "; }
  void InitNotifications() override { taken += "channel "; }
  void ScheduleLocalNotifications() override { taken += "reminders"; }
  void CheckSupportAwards() override { taken += "awards "; }
  // Readiness is reported inside the call itself, so social login does not hold up the steps after
  // it.
  void Init(std::function<void()> onReady, std::function<void()>) override { onReady(); }
  bool IsLoggedIn() override { return true; }
  void FinishInit() override { taken += "friends "; }
  void Logout() override { taken += "logout "; }
  void OweFirstSessionGifts(const Preferences::Batch& batch) override { OweCoins(batch, "gift", 500); }

  std::string taken;
};

// The order matters, and "late-ads", "warm" and "lobby" must not occur. The last word has no space
// after it, so a second round of steps would read "remindersfriends".
constexpr char kEveryStep[] = "friends ads awards opened offer channel reminders";

class StartUp : public testing::EngineTest {
 protected:
  // Up to, not including, the first frame.
  void Launch() {
    Restart();
    // The recorder is shared by all launches of a test, so it is emptied here to hold the steps of
    // this launch alone.
    steps->taken.clear();
    Provide<AdsPort>(steps);
    Provide<NotificationsPort>(steps);
    Provide<SupportAwardsPort>(steps);
    Provide<SocialLoginPort>(steps);
    // Without this port and its kind of debt, a new player starts with no gift owed, which keeps
    // the balances in the other tests at their plain amounts.
    if (owesAGift) {
      Provide<FirstSessionPort>(steps);
      RegisterDebtKind({"gift", "Gift", 500});
    }
    Provide<services::OnlineServices>(std::make_shared<sandbox::SandboxOnlineServices>());
    Provide<services::RemoteConfig>(std::make_shared<sandbox::SandboxRemoteConfig>());
    // The shell comes last, because its components must find the services already provided when
    // they start.
    Template("Shell", [](Object& root) {
      root.Add<PSUIManager>().OverrideDefaultDialogTemplateLoad = true;
      root.Add<PSApplication>();
      root.Add<FourCardKenoMigration>();
    }).Instantiate(Root());
  }
  void Run(double seconds = 0.5) {
    Launch();
    Wait(seconds);
  }

  const std::shared_ptr<Steps> steps = std::make_shared<Steps>();
  bool owesAGift = false;  // Whether a first session owes 500 coins.
};

TEST_F(StartUp, ANewPlayerIsMadeOnceAndNeverMigrated) {
  // No frame has run yet, and still the player has an id and the opening balance.
  Launch();
  const std::string id = PSPlayer::Instance().GetUserID();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(PSPlayer::Instance().GetPlayerSupportCode(), id);
  EXPECT_EQ(CoinBalance(), 2000);

  // The first run ends before its first frame.
  Run();
  EXPECT_EQ(PSPlayer::Instance().GetUserID(), id);
  // The launch that ended before its first frame counts as a session too.
  EXPECT_EQ(PSPlayer::Instance().GetSessionCount(), 2);
  // Migration multiplies a balance by 100, as the next test shows, so a new player taken for an
  // old one would have 200,000 here.
  EXPECT_EQ(CoinBalance(), 2000);
  EXPECT_EQ(steps->taken, kEveryStep);
  EXPECT_FALSE(PSApplication::coldStartup());
  EXPECT_TRUE(Service<services::OnlineServices>()->IsSignedIn());
  EXPECT_TRUE(sandbox::Started().onlineServices);
}

TEST_F(StartUp, AnOlderBalanceIsStoredWithItsMigrationMark) {
  // A user id, a session count and a balance without the migration mark make up the record of an
  // older player.
  Prefs().SetString("user_id", "old");
  Prefs().SetInt("session", 1);
  PrefsX::SetLong("currency", 35);
  Launch();
  std::optional<PreferenceValue> balanceWithMark;
  // The balance and its mark must reach the store in the same commit. If the game ended between
  // two separate ones, the next start would either multiply the balance again or take an
  // unconverted one as done.
  host.preferences.onCommit = [&](const PreferenceChanges& changes) {
    if (!changes.contains("currency_lowBits")) return;
    EXPECT_TRUE(changes.contains("four_card_keno_coins_migrated"));
    balanceWithMark = changes.at("currency_lowBits");
  };
  // The migration happens in the first frame: 35 becomes 35 * 100 = 3500.
  Step();
  host.preferences.onCommit = nullptr;
  EXPECT_EQ(balanceWithMark, PreferenceValue(std::int64_t{3500}));

  // This launch finds the mark, so the balance stays at 3500 and does not become 350,000.
  Run();
  EXPECT_EQ(CoinBalance(), 3500);
}

// The count of sessions is what says that the first session's gift was given.
TEST_F(StartUp, OnlyANewRecordOwesTheFirstSessionsGiftAndOwesItWithItsFirstCount) {
  owesAGift = true;
  const auto stored = [&](const char* key) { return host.preferences.stored.contains(key); };
  // Checked at each commit during the launch: the id, the debt and the count are written together
  // or not at all, so an interrupted first start cannot leave a counted player without the gift.
  host.preferences.onCommit = [&](const PreferenceChanges& changes) {
    EXPECT_EQ(changes.contains("user_id"), changes.contains("owed_coins"));
    EXPECT_EQ(changes.contains("user_id"), changes.contains("session"));
  };
  Launch();
  host.preferences.onCommit = nullptr;
  EXPECT_EQ(PSPlayer::Instance().GetSessionCount(), 1);
  EXPECT_TRUE(IsOwed("gift"));

  // A returning player whose count is lost or damaged is not taken for a new one.
  log.Allow("Ignoring the bad stored value of session");
  log.Allow("The stored player has no user id");
  const struct {
    const char* what;
    std::function<void()> damage;
  } records[] = {
      {"no count", [&] { Prefs().DeleteKey("session"); }},
      {"a text", [&] { Prefs().SetString("session", "many"); }},
      {"a negative count", [&] { Prefs().SetInt("session", -3); }},
      {"a count of none", [&] { Prefs().SetInt("session", 0); }},
      {"no user id", [&] { Prefs().DeleteKey("user_id"); }},
  };
  for (const auto& record : records) {
    host.preferences.stored.clear();
    Launch();
    // The first frame pays the debt, which brings the balance to 2000 + 500 = 2500.
    Step();
    record.damage();
    // The damage has to be in the store before the next launch reads it.
    Prefs().Flush();
    Launch();
    Step();
    // A count that is missing or unusable is taken as one session, so this launch makes it 2;
    // adding 1 to the stored -3 would give -2.
    EXPECT_EQ(PSPlayer::Instance().GetSessionCount(), 2) << record.what;
    EXPECT_FALSE(stored("owed_coins")) << record.what;
    // A gift owed a second time would have made this 3000.
    EXPECT_EQ(CoinBalance(), 2500) << record.what;
  }
}

TEST_F(StartUp, FinishesOnceWhateverTheServicesDo) {
  host.data.files["services.json"] = R"({"online": "fail", "remote_config": "fail"})";
  Run();
  EXPECT_EQ(steps->taken, kEveryStep);
  EXPECT_TRUE(log.Saw("The online services are unavailable"));
  // Waiting past the time limits shows that none of them runs the remaining steps again after a
  // failure has already let them through.
  Wait(4);
  EXPECT_EQ(steps->taken, kEveryStep);

  host.data.files["services.json"] = R"({"online": "silent", "remote_config": "silent"})";
  // Services that give no answer hold up everything after the social login. At 2.9 seconds the
  // start is still waiting, and by 6.4 it has given up and finished.
  Run(2.9);
  EXPECT_EQ(steps->taken, "friends ");
  Wait(3.5);
  EXPECT_EQ(steps->taken, kEveryStep);
  EXPECT_TRUE(log.Saw("The online services did not answer"));
  EXPECT_EQ(log.Count("@@@ConsentCheckException: "), 2);
  EXPECT_FALSE(Service<services::OnlineServices>()->IsSignedIn());
  EXPECT_FALSE(sandbox::Started().onlineServices);
}

TEST_F(StartUp, TheRemoteConfigurationFallsBackOnItsLastGoodCopy) {
  log.Allow("Skipping remote-config.json");
  // The order of the runs matters, since each starts from the copy that the earlier ones left. The
  // second stores "row"; the third has an unusable file and the fourth no answer, so both keep
  // "row" and "grid" is not seen. The last file is good but empty, and it replaces the copy, so
  // the caller's default "none" returns.
  const struct {
    const char *file, *services, *origin, *layout;
  } runs[] = {
      {"{", "{}", "using default values", "none"},
      {R"({"store_layout": "row"})", "{}", "New settings loaded", "row"},
      {"[]", "{}", "using cached values", "row"},
      {R"({"store_layout": "grid"})", R"({"remote_config": "silent"})", "using cached values", "row"},
      {"{}", "{}", "New settings loaded", "none"},
  };
  for (const auto& run : runs) {
    // Some origins occur in more than one run, so only the increase is compared.
    const int before = log.Count(run.origin);
    host.data.files["remote-config.json"] = run.file;
    host.data.files["services.json"] = run.services;
    Run(4);
    EXPECT_EQ(log.Count(run.origin), before + 1) << run.file;
    EXPECT_EQ(Service<services::RemoteConfig>()->GetString("store_layout", "none"), run.layout) << run.file;
  }
}

}  // namespace
}  // namespace Dervanto
