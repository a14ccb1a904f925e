// The small buttons and dialogs through which a player meets the social network.
#pragma once

#include "framework/ui/PSDialog.h"
#include "platform/engine/Template.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextField.h"

namespace Dervanto {

// Logs in, and then closes the dialog that it is in. A failed login leaves the dialog open.
class PSFacebookButton : public Component {
 public:
  void OnLoginClick();
  void OnLoginSuccess();
};

// Shares the game's store link.
class FacebookInviteButton : public Component {
 public:
  void OnSendInvites();
};

// Listens to the button on its object, and opens the game's page on the network.
class FacebookLikeButton : public Component {
 public:
  void LikeOnFacebook();

 private:
  void Start() override;
};

class FacebookLoginDialog : public DialogContent {
 public:
  Handle<Object> awardLine;  // Announces the first login's bonus, so it is hidden after any login.

 private:
  void Start() override;
};

// Only marks its template.
class FacebookLoginCompleteDialog : public DialogContent {};

// A form with no service behind it.
class AddFriendDialog : public DialogContent {
 public:
  Handle<Button> sendButton;
  Handle<Label> statusLabel;
  Handle<TextField> usernameField;

  void OnFindUser();
  void OnFollowUser() { OnFindUser(); }
};

namespace Roulette {

// Opens one of two dialogs, by whether the player is logged in.
class FacebookBenefitButton : public Component {
 public:
  Template anonymousDialog;
  Template connectedDialog;

  void OnClick();
};

}  // namespace Roulette
}  // namespace Dervanto
