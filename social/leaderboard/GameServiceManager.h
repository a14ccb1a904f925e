// The game's one contact with online game services. Only the jackpot winners' leaderboard is live: the game
// has no backend client, so the account operations do nothing or fail at once, and play never waits for them.
#pragma once

#include <array>

#include "framework/core/Event.h"
#include "platform/engine/Clock.h"
#include "platform/services/BackendClient.h"
#include "platform/services/Leaderboards.h"

namespace Dervanto {

class GameServiceManager : public Component {
 public:
  using Text = const std::string&;
  template <class T>
  using CallbackOf = std::function<void(T)>;
  using Completion = CallbackOf<services::BackendData>;
  using Failure = CallbackOf<services::BackendError>;
  using RegisterEmailFailureEvent = void(const std::string& error);

  static constexpr char RoyalFlushLeaderboardKey[] = "ROYAL_FLUSH_CLUB";
  static constexpr char LevelLeaderboardKey[] = "PLAYER_LEVEL";

  Ticks loginTime = 0;

  // The jackpot winners. Both return at once.

  // `amount` is in dollars. A failure is logged and not retried.
  static void UpdateJackpotWinnersLeaderbaord(double amount, Text familyType);
  // On a failure neither callback runs.
  static void GetJackpotWinnersLeaderboard(CallbackOf<const services::LeaderboardPage&> successCallback,
                                           CallbackOf<Text> errorCallback);

  // Login state, from stored flags.

  static bool LoggedIn() { return Shared().loggedIn; }
  static bool IsLoggedIn() { return IsFacebookLinked() || IsTwitterLoggedIn() || IsEmailLoggedIn(); }
  static bool IsFacebookLinked();
  static bool IsTwitterLoggedIn();
  static bool IsEmailLoggedIn();
  static bool IsOnlineServicesCreated();
  static bool IsBackendAccountCreated();
  static bool IsUserCreated();
  static void Logout() { Shared().loggedIn = false; }

  // The outcomes of the account operations, none of which is ever raised.

  static Event<void()>& OnCreateSuccess() { return Shared().events[0]; }
  static Event<void()>& OnCreateFailure() { return Shared().events[1]; }
  static Event<void()>& OnLoginSuccess() { return Shared().events[2]; }
  static Event<void()>& OnLoginFailure() { return Shared().events[3]; }
  static Event<void()>& OnCatalogSuccess() { return Shared().events[4]; }
  static Event<void()>& OnCatalogFailure() { return Shared().events[5]; }
  static Event<void()>& OnRegisterEmailSuccess() { return Shared().events[6]; }
  static Event<RegisterEmailFailureEvent>& OnRegisterEmailFailure() { return Shared().registerEmailFailure; }
  static Event<void()>& OnGetDataSuccess() { return Shared().events[7]; }
  static Event<void()>& OnGetDataFailure() { return Shared().events[8]; }
  static Event<void()>& OnGetDetailsSuccess() { return Shared().events[9]; }
  static Event<void()>& OnGetDetailsFailure() { return Shared().events[10]; }
  static Event<void()>& OnFacebookLogin() { return Shared().events[11]; }
  static Event<void()>& OnBackendLogin() { return Shared().events[12]; }

  // Account operations that go nowhere.

  static void InitGameService(bool /*verboseLogging*/) {}
  static void LoginUsingFacebook(Text /*facebookAccessToken*/) {}
  static void LinkUsingFacebook(Text /*facebookAccessToken*/, bool /*loginOnFail*/) {}
  static void LinkUsingApple(Text /*appleId*/) {}
  static void LinkUsingGoogle(Text /*accountId*/) {}
  static void FindUser(Text /*username*/) {}
  static void FollowUser(Text /*username*/) {}
  static void LoginUsingBackendId() {}
  static void RegisterUsingEmail(Text /*username*/, Text /*email*/, Text /*password*/) {}
  static void LoginUsingEmail(Text /*email*/, Text /*password*/) {}
  static void UpdatePlayerUserName(Text /*userName*/) {}
  static void DeleteAccount(Text /*userName*/) {}
  static void GetCatalog() {}
  static void GetPlayerDetails() {}
  static void GetPlayerData() {}
  static void RequestPasswordReset(Text /*email*/) {}
  static void SendFriendRequest(Text /*friendCode*/) {}
  static void AcceptFriendRequest(Text /*friendCode*/) {}
  static void RemoveFriend(Text /*friendCode*/) {}
  static void GetFriends() {}
  static void AddIAPEvent(Text /*item*/, float /*localCost*/, Text /*localCurrency*/) {}
  static void GetFriendLevelLeaderboard() {}
  static void GetLeaderboard() {}
  static void UpdatePlayerLevelLeaderboard(int /*level*/) {}
  void GetUserDetails(Text /*username*/) {}

  // Operations that fail before they return, if there is a failure callback to tell.

  static void RegisterUsingTwitterCredentials(Text /*token*/, Text /*tokenSecret*/, Text /*accountId*/,
                                              const Completion&, const Failure& failure) {
    Fail(failure);
  }
  static void LoginUsingTwitterCredentials(Text /*token*/, Text /*tokenSecret*/, const Completion&,
                                           const Failure& failure) {
    Fail(failure);
  }
  static void AddLeaderboardEntry(int /*score*/, Text /*leaderboardKey*/,
                                  const services::BackendValue& /*data*/, const Completion&,
                                  const Failure& failure) {
    Fail(failure);
  }
  static void GetLeaderboardEntries(Text /*leaderboardKey*/, const Completion&, const Failure& failure) {
    Fail(failure);
  }
  static void RunScript(Text /*scriptKey*/, const services::BackendData& /*parameters*/, const Completion&,
                        const Failure& failure) {
    Fail(failure);
  }
  static void GetPlayerDataAttachmentForID(Text /*playerId*/, Text /*attachmentKey*/, const Completion&,
                                           const Failure& failure) {
    Fail(failure);
  }
  static void GetPlayerDataAttachment(Text /*attachmentKey*/, const Completion&, const Failure& failure) {
    Fail(failure);
  }

  // Operations that need a backend client.

  // Keeps the new player's id and secret in the credential store.
  static void CreateBackendUser();
  // Once on a device. The token is neither stored nor logged.
  static void UpdateNotificationToken(Text token);
  static void GetRoyalFlushLeaderboard(CallbackOf<std::vector<services::BackendScore>> successCallback,
                                       Failure errorCallback);
  // The score is the day's number, so that the latest royal flush ranks first.
  static void UpdateRoyalFlushLeaderboard(int amount, Text gameType, Text familyType);

 private:
  struct State {
    bool loggedIn = false;
    std::vector<services::BackendData> catalogItems;
    std::array<Event<void()>, 13> events;
    Event<RegisterEmailFailureEvent> registerEmailFailure;
  };

  static State& Shared() { return PerGame<State>(); }
  static services::BackendClient* backendClient() { return Service<services::BackendClient>(); }
  static void Fail(const Failure& failure);
  // Makes a request of the client, if there is one, and logs what the call throws.
  static void AskBackend(const std::function<void(services::BackendClient&)>& request);
};

}  // namespace Dervanto
