/*
 * Joins small buttons and dialogs to the social network manager, each with a click handler or a
 * Start that does one thing. The manager may be absent from the scene, so each handler that uses
 * it tests for it, and a click then sends nothing.
 */
#include "social/friends/FacebookButtons.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/GameSoundControl.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Host.h"
#include "platform/engine/Preferences.h"
#include "social/network/FacebookManager.h"

namespace Dervanto {

void PSFacebookButton::OnLoginClick() {
  if (FacebookManager* network = FacebookManager::Instance()) {
    network->LogIn(Guard([this] { OnLoginSuccess(); }), {});
  }
}

void PSFacebookButton::OnLoginSuccess() {
  if (auto* dialog = object().GetInParents<PSDialog>()) dialog->Close();
}

void FacebookInviteButton::OnSendInvites() {
  if (FacebookManager* network = FacebookManager::Instance()) network->SendShareLink();
}

void FacebookLikeButton::Start() { ListenToOwnButton(*this, &FacebookLikeButton::LikeOnFacebook); }

void FacebookLikeButton::LikeOnFacebook() { OpenUrl(AppSpecificConstants::FacebookLikeUrl()); }

void FacebookLoginDialog::Start() {
  // Only the presence of the key counts, not the number stored under it.
  if (Prefs().HasKey(AppSpecificConstants::PreferenceFacebookLoginCount)) ShowObject(awardLine, false);
}

void AddFriendDialog::OnFindUser() {
  if (usernameField->text().empty()) ShowText(statusLabel, "Please enter an username");
}

void Roulette::FacebookBenefitButton::OnClick() {
  // Without a manager the player counts as anonymous.
  const bool connected = FacebookManager::Instance() && FacebookManager::IsLoggedIn();
  const Template& dialog = connected ? connectedDialog : anonymousDialog;
  // An unset template opens nothing, but the click still sounds.
  if (dialog) OpenDialog(dialog, "lobby");
  GameSoundControl::PlayButtonClick();
}

}  // namespace Dervanto
