/*
 * Drives the winners dialog and the static operations of GameServiceManager, first against the
 * game's own stored leaderboard and then against a backend client written in the test. Wins are
 * posted through the port or the manager, and the dialog reads them back as a page that arrives
 * some steps later. Which service answers, and how it fails, is read at the start, so the tests
 * write the data files before calling Start.
 */
#include "framework/core/Ports.h"
#include "social/leaderboard/GameServiceManager.h"
#include "social/leaderboard/JackpotWinnersDialog.h"
#include "tests/social/SocialTest.h"

namespace testing {
namespace {

using namespace Dervanto;
using LeaderboardTest = SocialTest;

TEST_F(LeaderboardTest, StartsEmptyAndKeepsAPostedWin) {
  Start();
  OpenFromHome("WinnersButton");
  EXPECT_TRUE(Shows("No winners yet"));
  Service<LeaderboardPort>()->UpdateJackpotWinnersLeaderbaord(12345.67, "Jacks or Better");
  Service<LeaderboardPort>()->UpdateJackpotWinnersLeaderbaord(4000, "Jacks or Better");
  Step(2);

  Restart();
  OpenFromHome("WinnersButton");
  // Both wins belong to the same player, who gets one row. The page holds 12345.67, so the lower
  // win posted later has not replaced it.
  EXPECT_EQ(Column("WinnerList", "Name"), Names{"Guest"});
  EXPECT_FALSE(Has("NoWinners"));
  EXPECT_EQ(log.Count(R"("score":12345.67}])"), 1);
}

TEST_F(LeaderboardTest, ShowsThePageInOrderWithoutItsMalformedEntries) {
  host.data.files["leaderboards.json"] = R"({"JackpotWinners":[
      {"playerId":"a","playerName":"Low","score":1}, {"playerId":"b","score":2}, 7, {"playerId":3,"score":9},
      {"playerId":"c","playerName":"High","score":3}, {"playerId":"d","score":"many"},
      {"playerId":"e","playerName":"","score":0}]})";
  Start();
  OpenFromHome("WinnersButton");
  // Sorted by score the four usable entries are 3, 2, 1 and 0. A missing or empty name gets the
  // general one, while the bare 7, the numeric playerId and the score "many" are the three that
  // are dropped.
  EXPECT_EQ(Column("WinnerList", "Name"), (Names{"High", "A lucky player", "Low", "A lucky player"}));
  EXPECT_EQ(log.Count("malformed entry"), 3);

  // A page that arrives after the dialog has gone.
  auto& dialog = *FindByType<JackpotWinnersDialog>();
  // The page is asked for and the dialog destroyed before the answer is in, so the callback must
  // not touch it. `dialog` is not to be used after this.
  dialog.PopuplateJackpotTable();
  dialog.object().Destroy();
  Step(3);
  log.Allow("malformed entry");
}

TEST_F(LeaderboardTest, OffersTheLoginFirstAndThenTheInvitation) {
  Begin();
  OpenFromHome("WinnersButton");
  EXPECT_FALSE(Has("Invite"));
  Tap("Login");
  TapAndWait("Confirm");
  EXPECT_EQ(Dialogs(), Names{"FacebookLoginCompleteDialog"});

  OpenFromHome("WinnersButton");
  EXPECT_FALSE(Has("Login"));
  Tap("Invite");
  EXPECT_EQ(network->sent, Names{" to anyone"});
}

TEST_F(LeaderboardTest, AServiceThatFailsOrStaysSilentIsReportedAndBlocksNothing) {
  log.Allow("The leaderboard");
  for (const std::string behaviour : {"fail", "silent"}) {
    // Each round starts the game anew with one behaviour. The failed post is logged once per
    // round, and the wait must be long enough for a silent service to be given up.
    host.data.files["services.json"] = R"({"leaderboard":")" + behaviour + "\"}";
    Start();
    GameServiceManager::UpdateJackpotWinnersLeaderbaord(4000, "");
    OpenFromHome("WinnersButton");
    Wait(3);
    EXPECT_TRUE(Shows("can't be reached")) << behaviour;
    TapAndWait("Close");
    EXPECT_TRUE(Dialogs().empty());
  }
  EXPECT_EQ(log.Count("error updating jackpot leaderboard"), 2);
  EXPECT_FALSE(host.data.Exists("leaderboards.json"));
}

TEST_F(LeaderboardTest, BackendOperationsNeedAClientAndKeepItsSecretsOutOfThePreferences) {
  // Answers at once and from inside the call. GetScores throws instead of calling its failure
  // callback, which the manager has to catch and log, and AddScore fails the test if it is reached
  // at all.
  struct Client : services::BackendClient {
    void CreatePlayer(Success<Player> success, Failure) override { success({"id-1", "secret-1"}); }
    void RegisterPushToken(const std::string&, const std::string&, Success<> success, Failure) override {
      ++registrations;
      success();
    }
    void GetScores(const std::string&, Success<std::vector<services::BackendScore>>, Failure) override {
      throw std::runtime_error("No connection");
    }
    void AddScore(const std::string&, const services::BackendScore&, Success<Standing>, Failure) override {
      ADD_FAILURE() << "Nobody is logged in";
    }
    int registrations = 0;
  };
  Start();
  int failures = 0;
  // With no client provided the failure callback is told at once, and an empty callback must be
  // tolerated: one failure is counted for the two calls.
  GameServiceManager::AddLeaderboardEntry(1, "key", {}, {}, [&](const auto&) { ++failures; });
  GameServiceManager::AddLeaderboardEntry(1, "key", {}, {}, {});
  EXPECT_EQ(failures, 1);
  GameServiceManager::CreateBackendUser();
  EXPECT_FALSE(GameServiceManager::IsUserCreated());

  const auto client = std::make_shared<Client>();
  Provide<services::BackendClient>(client);
  const PreferenceMap before = Prefs().All();
  GameServiceManager::CreateBackendUser();
  EXPECT_TRUE(GameServiceManager::IsBackendAccountCreated());
  // Comparing the whole map finds the new player's id and secret under whatever key they might
  // have been written.
  EXPECT_EQ(Prefs().All(), before);
  GameServiceManager::UpdateNotificationToken("push");
  GameServiceManager::UpdateNotificationToken("push");
  // The same token given twice is registered once.
  EXPECT_EQ(client->registrations, 1);
  GameServiceManager::UpdateRoyalFlushLeaderboard(1, "", "");
  GameServiceManager::GetRoyalFlushLeaderboard({}, {});
  EXPECT_TRUE(log.Saw("No connection"));
}

}  // namespace
}  // namespace testing
