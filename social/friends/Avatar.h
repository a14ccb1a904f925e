// The player's picture and display name, wherever they are shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/ui/PSDialog.h"
#include "platform/ui/Graphics.h"

namespace Dervanto {

// Shows each avatar that is pushed. It loads none itself: put a ProfileImage beside it for that.
class AvatarListener : public Component {
 public:
  Handle<Image> avatarImage;

  void AvatarUpdate(const Sprite& sprite);

 private:
  void Start() override;
  void OnDestroy() override;
};

// Shows the stored display name, and then each one that is pushed.
class UsernameListener : public Component {
 public:
  Handle<Label> usernameLabel;

  void UsernameUpdate(const std::string& username);

 private:
  void Start() override;
  void OnDestroy() override;
};

// Shows the stored profile picture, if there is one, on its first frame.
class ProfileImage : public Component {
 public:
  Handle<Image> profileImage;

 private:
  void Start() override;
};

class AvatarManager {
 public:
  static AvatarManager& Instance() { return PerGame<AvatarManager>(); }

  // A listener that is registered twice is held twice.
  void RegisterAvatarListener(AvatarListener& listener);
  void UnregisterAvatarListener(AvatarListener& listener);
  void UpdateFacebookAvatar(const Sprite& sprite);

  void RegisterUsernameListener(UsernameListener& listener);
  void UnregisterUsernameListener(UsernameListener& listener);
  void UpdateUsername(const std::string& username);

  // Reserved for choosing an avatar from a set, which the game does not offer.
  std::vector<std::string> avatarImagePaths;
  std::string selectedAvatarIndex;
  std::string selectedAvatarPath;
  void SelectAvatar(int /*index*/) {}
  std::optional<std::string> GetSelectedAvatarPath() const { return std::nullopt; }
  Sprite GetSelectedAvatarImage() const { return {}; }

 private:
  std::vector<Handle<AvatarListener>> listeners;
  std::vector<Handle<UsernameListener>> usernameListeners;
};

// There are no avatars to choose from.
class PlayerAvatarDialog : public DialogContent {
 public:
  void OnSelectAvatar() {}
};

}  // namespace Dervanto
