/*
 * Passes pictures and names to the components that show them, through one per-game manager with a
 * list of handles for each kind. A listener adds itself in Start and takes itself out in
 * OnDestroy, and a push goes only to those in the list at that moment. Name listeners make up for
 * what came earlier by reading the stored name as they start. For pictures that is left to
 * ProfileImage, which reads the stored one once and does not register.
 */
#include "social/friends/Avatar.h"

#include <algorithm>

#include "framework/core/PSPlayer.h"
#include "framework/ui/OptionalFields.h"
#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

template <class Listener>
void RemoveFirst(std::vector<Handle<Listener>>& list, Listener& listener) {
  // Compares the pointers inside the handles and erases the first match only, so a listener
  // registered twice takes two removals. One that is not in the list changes nothing.
  const auto found = std::ranges::find(list, &listener, &Handle<Listener>::Get);
  if (found != list.end()) list.erase(found);
}

}  // namespace

void AvatarListener::Start() {
  LogInfo("try to register an avatar listener");
  AvatarManager::Instance().RegisterAvatarListener(*this);
}

void AvatarListener::OnDestroy() { AvatarManager::Instance().UnregisterAvatarListener(*this); }

void AvatarListener::AvatarUpdate(const Sprite& sprite) {
  if (avatarImage) avatarImage->sprite = sprite;
}

void UsernameListener::Start() {
  LogInfo("try to register an username listener");
  AvatarManager::Instance().RegisterUsernameListener(*this);
  const std::string name = PSPlayer::Instance().GetDisplayName();
  UsernameUpdate(name);
  LogInfo("{}", Loggable(name));
}

void UsernameListener::OnDestroy() { AvatarManager::Instance().UnregisterUsernameListener(*this); }

void UsernameListener::UsernameUpdate(const std::string& username) { ShowText(usernameLabel, username); }

void ProfileImage::Start() {
  const PSPlayer& player = PSPlayer::Instance();
  if (!player.PlayerProfilePictureExists()) return;
  // Without a stored picture or a target, the image keeps the sprite it had.
  if (const Sprite picture = player.GetProfilePicture(); picture && profileImage)
    profileImage->sprite = picture;
}

void AvatarManager::RegisterAvatarListener(AvatarListener& listener) {
  LogInfo("Registered an avatar listener");
  listeners.push_back(listener);
}

void AvatarManager::UnregisterAvatarListener(AvatarListener& listener) { RemoveFirst(listeners, listener); }

void AvatarManager::UpdateFacebookAvatar(const Sprite& sprite) {
  LogInfo("{}", listeners.size());
  for (const auto& listener : listeners) {
    LogInfo("update an avatar listener");
    // Handles may be empty by now, so each is tested before use.
    if (listener) listener->AvatarUpdate(sprite);
  }
}

void AvatarManager::RegisterUsernameListener(UsernameListener& listener) {
  LogInfo("Registered an username listener");
  usernameListeners.push_back(listener);
}

void AvatarManager::UnregisterUsernameListener(UsernameListener& listener) {
  RemoveFirst(usernameListeners, listener);
}

void AvatarManager::UpdateUsername(const std::string& username) {
  for (const auto& listener : usernameListeners) {
    LogInfo("update an username listener");
    if (listener) listener->UsernameUpdate(username);
  }
}

}  // namespace Dervanto
