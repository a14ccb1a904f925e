// The game's one contact with the social network: login, profile, friends, their pictures, and the app
// requests that carry gifts and calls for help. Nothing here waits; results arrive on later frames.
#pragma once

#include <set>

#include "framework/core/Event.h"
#include "platform/engine/Template.h"
#include "platform/services/SocialNetwork.h"
#include "platform/ui/Sprite.h"
#include "social/network/GraphRecords.h"

namespace Dervanto {

struct FacebookFriend {
  std::string friendName;
  std::string facebookId;
};

class FacebookManager : public Component {
 public:
  using Result = services::SocialNetwork::Result;
  using PictureCallback = std::function<void(const Sprite&)>;
  using OnLoginStateChangedDelegate = void(bool isLoggedIn);
  using OnProfilePicAvailableDelegate = void(Sprite);
  using FacebookFriendData = FacebookFriend;
  struct FacebookRequestData {
    std::string requestID;
  };

  // None, with a warning, when the scene has no manager.
  static FacebookManager* Instance();
  static Event<OnLoginStateChangedDelegate>& onLoginStateChanged();
  static Event<OnProfilePicAvailableDelegate>& onProfilePicAvailable();

  Template loginCompleteDialog;  // When unset, the one that carries FacebookLoginCompleteDialog.
  Sprite defaultProfileSprite;

  // These caches outlast a logout.
  std::vector<GraphRecord> Friends;
  std::map<std::string, Sprite> FriendImages;
  std::vector<GraphRecord> Requests;  // In the order of arrival; each "id" occurs once.

  // Starting and logging in. Any callback may be empty.

  void Init(Callback onSuccess, Callback onFailure);
  // For a player who is logged in already: retries the deletions, and fetches the gifts and the friends.
  void FinishInit();
  // Whether a token is stored. The network is not asked.
  static bool IsLoggedIn();
  // Whether the network's client has a login of its own.
  static bool IsClientLoggedIn();
  void LogIn(Callback onComplete, Callback onFailure);
  void Logout();
  void LoginComplete() {}
  void LoginFailed() {}
  void FetchProfilePicture();

  // Friends.

  void GetGameFriends();
  void GetInvitableFriends();
  // As stored by the last fetch: from 0 to 100.
  static int GetFriendCount();
  static int GetGameFriendCount() { return GetFriendCount(); }
  const std::vector<GraphRecord>& GetPlayingFriends() const { return Friends; }
  std::vector<FacebookFriend> GetSuggestedFriends() const { return {}; }

  // Their pictures.

  // Asks the network. The callback runs only when a picture arrives, and no cache is touched.
  void LoadFriendImgFromID(const std::string& friendId, PictureCallback callback);
  // In the data folder, for an id of digits, the network's form; empty for any other, whose picture is kept
  // in memory only.
  static std::string GetFriendImageDiskPath(const std::string& friendId);
  static bool IsFriendImageCached(const std::string& friendId);
  bool LoadFacebookImageFromDisk(const std::string& friendId);
  void StoreFacebookImageToDisk(const std::string& friendId, const Sprite& picture);

  // Requests to the player.

  void FetchGifts();
  // The cached requests that have not been collected.
  int GetUnprocessedRequestCount() const;
  // Takes it out of the cache and deletes it on the network.
  void ConsumeRequest(const std::string& requestID);
  void DeleteConsumedRequests();

  // Requests from the player. `appUsers` is one id, or several joined by ",". `callback` runs only after a
  // confirmed send, within the flush that records it; `notSent` once the network has answered otherwise (an
  // error, a cancel, nobody reached). Neither runs for an empty `appUsers`.

  void SendGiftRequest(const std::string& appUsers, Callback callback = {}, Callback notSent = {});
  void SendHelpRequest(const std::string& appUsers, Callback callback = {}, Callback notSent = {});
  void SendAppInvites();
  void SendShareLink();

  // Empty when the key is absent.
  static std::string GetDataValueForKey(const GraphRecord& record, std::string_view key);
  static std::string getDataValueForKey(const GraphRecord& record, std::string_view key) {
    return GetDataValueForKey(record, key);
  }

 protected:
  virtual void ProfilePhotoCallback(const Result& result);
  virtual void AuthCallback(const Result& result, const Callback& onComplete);
  void FetchProfile();

 private:
  struct RequestKind;

  // Throws when the game was given none.
  static services::SocialNetwork& Network();
  void Get(const std::string& pathAndQuery, void (FacebookManager::*handler)(const Result&));

  void InitCallback();
  static void OnHideGame(bool isGameShown);
  void CountLogin();
  void FacebookProfileCallback(const Result& result);
  void StoreFacebookProfileData(const Result& result);
  void OnProfilePicture(const Result& result);

  void GetGameFriendsCallback(const Result& result);
  void GetInvitableFriendsCallback(const Result& result);
  void CacheFriends(std::vector<GraphRecord> friends) { Friends = std::move(friends); }
  void ProcessFriendPhotoLinks();

  void RequestsCallback(const Result& result);
  void CacheRequests(std::vector<GraphRecord> requests);
  void ForgetRequest(const std::string& requestID);
  void SendRequest(const RequestKind& kind, const std::string& appUsers, Callback callback, Callback notSent);

  Callback initCallbackReference;
  Callback initFailureCallbackReference;
  std::set<std::string> picturesOnTheirWay_;
  // Deleted on the network in this run. A fetch that was under way may still list them.
  std::set<std::string> deletedRequests_;
};

}  // namespace Dervanto
