/*
 * Sends scores to the online leaderboards, reads them back, and handles the backend player
 * account. The jackpot list goes through the Leaderboards service; the royal flush list, the
 * player account and the push token go through the backend client. Either service is looked up at
 * the time of the call and may be absent, which ends the operation without an exception. Results
 * arrive in callbacks, so these methods return nothing; link flags and the push marker live in the
 * preferences, and the player's id and secret in the credential store.
 */
#include "social/leaderboard/GameServiceManager.h"

#include "framework/core/Json.h"
#include "framework/core/PSPlayer.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"
#include "platform/services/CredentialStore.h"

namespace Dervanto {
namespace {

using nlohmann::json;
using namespace services;

constexpr char kJackpotWinners[] = "JackpotWinners";
// What is saved on a device is found by these names. Renaming this one makes the device register
// again, and renaming the next two loses sight of an account already created.
constexpr char kPushRegisteredKey[] = "push_notif_token_registered";
constexpr char kPlayerIdName[] = "backend_player_id";
constexpr char kPlayerSecretName[] = "backend_player_secret";

json ToJson(const LeaderboardEntry& entry) {
  return {{"playerId", entry.playerId},
          {"playerName", entry.playerName ? json(*entry.playerName) : json()},
          {"score", entry.score}};
}

json ToJson(const LeaderboardPage& page) {
  json results = json::array();
  for (const LeaderboardEntry& entry : page) results.push_back(ToJson(entry));
  return {{"results", results}};
}

template <class Value>
void LogAsJson(const std::optional<Value>& value) {
  // A missing value is logged as null.
  LogInfo("{}", Loggable(WriteJson(value ? ToJson(*value) : json())));
}

void LogScoreError(const BackendError& error) {
  LogError("An error occurred while adding a score: {}", Loggable(error.description));
}

}  // namespace

void GameServiceManager::UpdateJackpotWinnersLeaderbaord(double amount, Text /*familyType*/) {
  // Captures nothing, so it can outlive this call. It also serves the case without a service,
  // which is then logged just like a failed request.
  const auto done = [](const Leaderboards::Result<LeaderboardEntry>& result) {
    if (result.error) return LogError("error updating jackpot leaderboard");
    LogAsJson(result.value);
  };
  auto* boards = Service<Leaderboards>();
  if (!boards) return done({.error = "There is no leaderboard service"});
  boards->AddPlayerScore(kJackpotWinners, amount, done);
}

void GameServiceManager::GetJackpotWinnersLeaderboard(CallbackOf<const LeaderboardPage&> successCallback,
                                                      CallbackOf<Text> /*errorCallback*/) {
  auto* boards = Service<Leaderboards>();
  if (!boards) return;
  // The callback is captured by value because the answer may come after this method has returned.
  // The page is logged before it is checked, so a missing one shows up as null, followed by the
  // warning.
  boards->GetScores(kJackpotWinners, [successCallback](const Leaderboards::Result<LeaderboardPage>& result) {
    if (result.error) return LogWarning("{}", Loggable(*result.error));
    LogAsJson(result.value);
    if (!result.value) return LogWarning("An error occurred while getting a leaderboard");
    if (successCallback) successCallback(*result.value);
  });
}

// For these four checks the presence of the key is what counts. Its value is not read, so even a
// stored 0 means yes.
bool GameServiceManager::IsFacebookLinked() { return Prefs().HasKey("facebook_account_linked"); }
bool GameServiceManager::IsTwitterLoggedIn() { return Prefs().HasKey("twitter_account_linked"); }
bool GameServiceManager::IsEmailLoggedIn() { return Prefs().HasKey("email_account_linked"); }
bool GameServiceManager::IsOnlineServicesCreated() { return Prefs().HasKey("sfa"); }
bool GameServiceManager::IsUserCreated() { return Credentials().Has(kPlayerIdName); }
bool GameServiceManager::IsBackendAccountCreated() {
  // Both parts are needed. An id without its secret satisfies IsUserCreated but not this check.
  return IsUserCreated() && Credentials().Has(kPlayerSecretName);
}

void GameServiceManager::Fail(const Failure& failure) {
  if (failure) failure({BackendError::Code::UnexpectedError, "There is no backend client"});
}

// The request runs before this returns, so the lambdas passed in may capture by reference.
// Callbacks they hand to the client may run later: those must capture by value, and what they
// throw then is not caught here.
void GameServiceManager::AskBackend(const std::function<void(BackendClient&)>& request) {
  try {
    if (BackendClient* client = backendClient()) request(*client);
  } catch (const std::exception& error) {
    LogWarning("{}", error.what());
  }
}

void GameServiceManager::CreateBackendUser() {
  AskBackend([](BackendClient& client) {
    client.CreatePlayer(
        [](const BackendClient::Player& player) {
          Credentials().Store(kPlayerIdName, player.id);
          Credentials().Store(kPlayerSecretName, player.secret);
        },
        [](const BackendError& error) { LogError("{}", Loggable(error.description)); });
  });
}

void GameServiceManager::UpdateNotificationToken(Text token) {
  // The marker is set only when registration succeeds, so after a failure the next call tries
  // again.
  if (Prefs().GetInt(kPushRegisteredKey) == 1) return;
  AskBackend([&](BackendClient& client) {
    client.RegisterPushToken(
        "FCM", token, [] { Prefs().SetInt(kPushRegisteredKey, 1); },
        [](const BackendError& error) {
          LogError("An error occurred while registering a push token: {}", Loggable(error.description));
        });
  });
}

void GameServiceManager::GetRoyalFlushLeaderboard(CallbackOf<std::vector<BackendScore>> successCallback,
                                                  Failure errorCallback) {
  // Without a client neither callback runs; the log line is the only sign.
  if (!backendClient()) return LogInfo("The backend client is not initialised");
  AskBackend([&](BackendClient& client) {
    client.GetScores(
        RoyalFlushLeaderboardKey,
        [successCallback](std::vector<BackendScore> scores) {
          if (successCallback) successCallback(std::move(scores));
        },
        [errorCallback](const BackendError& error) {
          LogScoreError(error);
          if (errorCallback) errorCallback(error);
        });
  });
}

// The rank depends on the day alone, and the winnings travel as extra data. Whole UTC days since 1
// January 2020 are counted: any time on 1 January gives 0, 2 January gives 1 and 1 January 2021
// gives 366, 2020 being a leap year. Two royal flushes on one day score the same.
void GameServiceManager::UpdateRoyalFlushLeaderboard(int amount, Text gameType, Text familyType) {
  const Ticks sinceFirstDay = UtcNow() - *ToTicks({2020, 1, 1});
  // LoggedIn reads the shared flag, not the stored link keys. A clock set before 2020 would give a
  // negative day, so nothing is sent.
  if (!LoggedIn() || sinceFirstDay <= 0) return;
  const PSPlayer& player = PSPlayer::Instance();
  const BackendScore score{static_cast<int>(sinceFirstDay / kTicksPerDay),
                           {{"display_name", player.GetDisplayName()},
                            {"facebook_id", player.GetFacebookID()},
                            {"winnings", std::int64_t{amount}},
                            {"game_type", gameType},
                            {"family_type", familyType}}};
  AskBackend([&](BackendClient& client) {
    client.AddScore(
        RoyalFlushLeaderboardKey, score,
        [](const BackendClient::Standing& standing) {
          LogInfo("The high score is now: {}", standing.highScore);
          LogInfo("The total users is now: {}", standing.totalUsers);
        },
        LogScoreError);
  });
}

}  // namespace Dervanto
