// Starting the client, logging in and out, and the player's profile.
#include "social/network/FacebookManager.h"

#include <stdexcept>

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Coins.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/Pictures.h"
#include "framework/core/Single.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"
#include "platform/services/CredentialStore.h"
#include "social/friends/Avatar.h"
#include "social/friends/FacebookButtons.h"
#include "social/gifts/GiftButtons.h"
#include "social/gifts/GiftManager.h"

namespace Dervanto {
namespace {

using Config = AppSpecificConstants;
using services::Credentials;
using services::SocialNetwork;

// What a damaged count of logins is counted on from: one login before this one is all that is known.
constexpr int kSecondLogin = 2;

constexpr std::pair<const char*, void (PSPlayer::*)(std::string)> kProfileFields[] = {
    {"id", &PSPlayer::SetFacebookId},
    {"first_name", &PSPlayer::SetFacebookFirstName},
    {"first_name", &PSPlayer::SetDisplayName},
    {"last_name", &PSPlayer::SetFacebookLastName},
    {"name", &PSPlayer::SetFacebookName},
    {"email", &PSPlayer::SetFacebookEmail},
    {"birthday", &PSPlayer::SetFacebookBirthday},
};

struct Events {
  Event<FacebookManager::OnLoginStateChangedDelegate> loginStateChanged;
  Event<FacebookManager::OnProfilePicAvailableDelegate> profilePicAvailable;
};

void OpenLoginCompleteDialog(const Template& dialog) {
  if (dialog) {
    OpenDialog(dialog, "facebook_login");
  } else {
    OpenCustomDialog<FacebookLoginCompleteDialog>("facebook_login");
  }
}

}  // namespace

FacebookManager* FacebookManager::Instance() {
  return Single<FacebookManager>::Find("FacebookManager must be attached to a scene object");
}

Event<FacebookManager::OnLoginStateChangedDelegate>& FacebookManager::onLoginStateChanged() {
  return PerGame<Events>().loginStateChanged;
}

Event<FacebookManager::OnProfilePicAvailableDelegate>& FacebookManager::onProfilePicAvailable() {
  return PerGame<Events>().profilePicAvailable;
}

SocialNetwork& FacebookManager::Network() {
  auto* network = Service<SocialNetwork>();
  if (!network) throw std::logic_error("There is no social network: provide a services::SocialNetwork");
  return *network;
}

void FacebookManager::Get(const std::string& pathAndQuery, void (FacebookManager::*handler)(const Result&)) {
  Network().Graph(SocialNetwork::Method::Get, pathAndQuery,
                  Guard([this, handler](const Result& result) { (this->*handler)(result); }));
}

std::string FacebookManager::GetDataValueForKey(const GraphRecord& record, std::string_view key) {
  const auto found = record.find(key);
  return found == record.end() ? "" : found->second;
}

void FacebookManager::Init(Callback onSuccess, Callback onFailure) {
  initCallbackReference = std::move(onSuccess);
  initFailureCallbackReference = std::move(onFailure);
  if (Network().IsInitialized()) {
    LogInfo("App Already Initialized");
    return InitCallback();
  }
  Network().Initialize(Guard([this] { InitCallback(); }), OnHideGame);
}

void FacebookManager::InitCallback() {
  LogInfo("{}", FormatBool(IsClientLoggedIn()));
  if (Network().IsInitialized()) {
    if (initCallbackReference) return initCallbackReference();
    LogInfo("InitCallback: No stored facebook token and no callback reference");
  }
  if (initFailureCallbackReference) initFailureCallbackReference();
}

void FacebookManager::OnHideGame(bool isGameShown) { SetTimeScale(isGameShown ? 1 : 0); }

void FacebookManager::FinishInit() {
  DeleteConsumedRequests();
  FetchGifts();
  GetGameFriends();
}

bool FacebookManager::IsLoggedIn() { return Credentials().Has(Config::PreferenceFacebookToken); }

bool FacebookManager::IsClientLoggedIn() { return Network().IsLoggedIn(); }

void FacebookManager::LogIn(Callback onComplete, Callback onFailure) {
  Ventrik::LogLoginClick(UserLoginMethod::Facebook);
  const auto answered = [this, onComplete, onFailure](const Result& result) {
    if (!result.error.empty() || result.cancelled) {
      LogWarning("{}", result.error.empty() ? "Login Canceled True" : Loggable(result.error));
      if (onFailure) onFailure();
      return;
    }
    AuthCallback(result, onComplete);
    GetGameFriends();
  };
  Network().LogInWithReadPermissions({"public_profile", "email", "user_friends"}, Guard(answered));
}

void FacebookManager::AuthCallback(const Result& /*result*/, const Callback& onComplete) {
  if (const auto token = Network().CurrentAccessToken()) {
    LogInfo("{}", Loggable(token->userId));
    LogInfo("Facebook is logged in");
    // The first login's coins are saved before the token: a kill between the two leaves a player who was
    // paid and is logged out, never one who stays logged in and was never paid.
    PSPlayer::Instance().SetFacebookId(token->userId);
    CountLogin();
    Credentials().Store(Config::PreferenceFacebookToken, token->text);
    GiftsButton::InitAllBadges();
    for (const std::string& permission : token->permissions) LogInfo("{}", Loggable(permission));

    FetchProfile();
    if (onComplete) onComplete();
    Ventrik::LogLoginComplete(UserLoginMethod::Facebook);
    if (IsClientLoggedIn()) OpenLoginCompleteDialog(loginCompleteDialog);
  } else {
    LogInfo("User cancelled login ");
  }
  onLoginStateChanged().Raise(IsClientLoggedIn());
}

void FacebookManager::CountLogin() {
  const Preferences::Batch together(Prefs());
  const char* key = Config::PreferenceFacebookLoginCount;
  const auto logins = StoredInt(key, 0, std::numeric_limits<int>::max() - 1);
  // A count that is there but can't be read still says that the first login was paid.
  const bool first = !Prefs().HasKey(key);
  if (!logins && !first) LogWarning("The stored count of logins can't be read; this login is not the first");
  // The count is the mark that the first login's bonus was paid.
  WriteMark(together, key, logins ? *logins + 1 : first ? 1 : kSecondLogin);
  if (first) {
    AddCoins(together, Config::FirstTimeLoginBonus);
    GiftManager::AddDefaultGift();
  }
}

void FacebookManager::Logout() {
  {
    // The profile's name is the network's: a guest is "Guest" everywhere, in this run and the next, until
    // a login stores the profile's name again. The other profile fields stay.
    const Preferences::Batch together(Prefs());
    Prefs().DeleteKey(Config::PreferenceFacebookId);
    PSPlayer& player = PSPlayer::Instance();
    player.SetDisplayName(player.CreateDefaultDisplayName());
  }
  Credentials().Delete(Config::PreferenceFacebookToken);
  Network().LogOut();
  onLoginStateChanged().Raise(false);
  AvatarManager::Instance().UpdateFacebookAvatar(defaultProfileSprite);
  AvatarManager::Instance().UpdateUsername(PSPlayer::Instance().GetDisplayName());
  GiftsButton::InitAllBadges();
}

void FacebookManager::FetchProfile() {
  if (!IsLoggedIn()) return;
  Get("/me?fields=id,first_name,last_name,name,birthday,email,age_range",
      &FacebookManager::FacebookProfileCallback);
}

void FacebookManager::FacebookProfileCallback(const Result& result) {
  LogInfo("FacebookProfileCallback ");
  if (!result.error.empty()) {
    LogWarning("{}", Loggable(result.error));
    return Logout();
  }
  // The player may have logged out while the answer was on its way.
  if (!IsLoggedIn()) return;
  StoreFacebookProfileData(result);
  GetGameFriends();
  FetchProfilePicture();
  FetchGifts();
}

void FacebookManager::StoreFacebookProfileData(const Result& result) {
  const auto profile = ParseGraphRecord(result.body);
  if (!profile || !profile->contains("id")) return;
  PSPlayer& player = PSPlayer::Instance();
  const Preferences::Batch together(Prefs());
  for (const auto& [key, store] : kProfileFields) {
    if (profile->contains(key)) (player.*store)(profile->at(key));
  }
  AvatarManager::Instance().UpdateUsername(player.GetDisplayName());
}

void FacebookManager::FetchProfilePicture() {
  Get("/me/picture?type=large", &FacebookManager::OnProfilePicture);
}

void FacebookManager::OnProfilePicture(const Result& result) {
  if (!DecodePicture(result.body)) return LogWarning("Error getting profile photo");
  if (IsLoggedIn()) ProfilePhotoCallback(result);
}

void FacebookManager::ProfilePhotoCallback(const Result& result) {
  const PSPlayer& player = PSPlayer::Instance();
  if (result.error.empty() && SavePicture(Config::PlayerProfilePictureFile, DecodePicture(result.body))) {
    const Sprite picture = player.GetProfilePicture();
    LogInfo("Saved Profile Image to disk {}", Config::PlayerProfilePicturePath());
    AvatarManager::Instance().UpdateFacebookAvatar(picture);
  }
  onProfilePicAvailable().Raise(player.GetProfilePicture());
}

}  // namespace Dervanto
