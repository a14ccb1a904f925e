// The social network manager's friends and their pictures.
#include <algorithm>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Pictures.h"
#include "framework/core/StoredValues.h"
#include "platform/engine/Host.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"
#include "social/network/FacebookManager.h"

namespace Dervanto {
namespace {

constexpr auto kFriendCountKey = AppSpecificConstants::PreferenceFacebookGameFriendCount;
// One page, and there is no paging.
constexpr int kMostFriends = static_cast<int>(AppSpecificConstants::DailyBonusMostFriends);
constexpr int kPictureSize = 128;

std::string FriendsQuery(std::string_view path, std::string_view fields) {
  return fmt::format("{0}?fields={1},picture.width({2}).height({2})&limit={3}", path, fields, kPictureSize,
                     kMostFriends);
}

// A picture file is named after the friend's id, which comes from outside. Only the network's own form of id,
// digits, makes a name: no other can reach another folder or one of the player's own files, such as the
// profile picture "FacebookProfilePic.png". A friend with any other id has the picture in memory only.
std::optional<std::string> PictureFile(const std::string& friendId) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!CheckNetworkId(friendId) || !std::ranges::all_of(friendId, digit)) return std::nullopt;
  return friendId + ".png";
}

}  // namespace

int FacebookManager::GetFriendCount() { return StoredInt(kFriendCountKey, 0, kMostFriends).value_or(0); }

void FacebookManager::GetGameFriends() {
  const auto token = Network().CurrentAccessToken();
  if (!token || std::ranges::count(token->permissions, "user_friends") == 0) return;
  if (Prefs().HasKey("facebook_permission_denied_user_friends")) return;
  Get(FriendsQuery("/me/friends", "id,first_name,name,last_name"), &FacebookManager::GetGameFriendsCallback);
}

void FacebookManager::GetGameFriendsCallback(const Result& result) {
  LogInfo("GetGameFriendsCallback");
  if (!result.error.empty()) return LogError("{}", Loggable(result.error));
  LogInfo("GetGameFriendsCallback Success");
  auto friends = ParseGraphList(result.body);
  if (!friends) return;
  if (std::ssize(*friends) > kMostFriends) friends->resize(kMostFriends);
  Prefs().SetInt(kFriendCountKey, static_cast<int>(friends->size()));
  Prefs().Flush();
  CacheFriends(std::move(*friends));
  ProcessFriendPhotoLinks();
}

void FacebookManager::GetInvitableFriends() {
  Get(FriendsQuery("/me/invitable_friends", "id,first_name"), &FacebookManager::GetInvitableFriendsCallback);
}

void FacebookManager::GetInvitableFriendsCallback(const Result& result) {
  LogInfo("GetInvitableFriendsCallback");
  if (!result.error.empty()) return LogError("{}", Loggable(result.error));
  if (auto friends = ParseGraphList(result.body)) CacheFriends(std::move(*friends));
}

void FacebookManager::ProcessFriendPhotoLinks() {
  LogInfo("Friend List count is {}", Friends.size());
  for (const GraphRecord& record : Friends) {
    const std::string id = GetDataValueForKey(record, "id");
    if (FriendImages.contains(id) || LoadFacebookImageFromDisk(id)) continue;
    // A login fetches the friends twice, and one request for each picture is enough.
    if (picturesOnTheirWay_.contains(id)) continue;
    LoadFriendImgFromID(id, [this, id](const Sprite& picture) { StoreFacebookImageToDisk(id, picture); });
  }
}

void FacebookManager::LoadFriendImgFromID(const std::string& friendId, PictureCallback callback) {
  if (!CheckNetworkId(friendId)) return;
  picturesOnTheirWay_.insert(friendId);
  const auto answered = [this, friendId, callback](const Result& result) {
    picturesOnTheirWay_.erase(friendId);
    if (!result.error.empty())
      return LogError("{}: for friend {}", Loggable(result.error), Loggable(friendId));
    const Sprite picture = DecodePicture(result.body);
    if (!picture) return LogWarning("LoadFriendImg: No Texture returned");
    if (callback) callback(picture);
  };
  Network().Graph(services::SocialNetwork::Method::Get,
                  fmt::format("/{0}/picture?g&width={1}&height={1}", friendId, kPictureSize),
                  Guard(answered));
}

std::string FacebookManager::GetFriendImageDiskPath(const std::string& friendId) {
  const auto file = PictureFile(friendId);
  return file ? PathInDataFolder(*file) : "";
}

bool FacebookManager::IsFriendImageCached(const std::string& friendId) {
  const auto file = PictureFile(friendId);
  return file && DataFolder().Exists(*file);
}

bool FacebookManager::LoadFacebookImageFromDisk(const std::string& friendId) {
  const auto file = PictureFile(friendId);
  const auto bytes = file ? DataFolder().Read(*file) : std::nullopt;
  const Sprite picture = bytes ? DecodePicture(*bytes) : Sprite();
  if (!picture) return false;
  LogInfo("LoadFacebookImageFromDisk Success {}", Loggable(friendId));
  FriendImages[friendId] = picture;
  return true;
}

void FacebookManager::StoreFacebookImageToDisk(const std::string& friendId, const Sprite& picture) {
  if (!CheckNetworkId(friendId)) return;
  LogInfo("ProcessFriendPhotoLinks Image for {}", Loggable(friendId));
  FriendImages.try_emplace(friendId, picture);
  const auto file = PictureFile(friendId);
  if (!file) return;
  LogInfo("write friend image to path: {}", PathInDataFolder(*file));
  SavePicture(*file, picture);
}

}  // namespace Dervanto
