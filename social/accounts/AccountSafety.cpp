/*
 * Carries out what the buttons of these dialogs and components ask for. Suspension leads from the
 * request to a typed confirmation and on to the banned player's dialog; it is noted under one
 * preference key, which that last dialog can delete. The preference changes made here are flushed
 * at once instead of waiting for a later save.
 */
#include "social/accounts/AccountSafety.h"

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Ports.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Host.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Quit.h"
#include "platform/engine/Text.h"
#include "social/marketplace/OpenSeaClient.h"
#include "social/support/SupportManager.h"

namespace Dervanto {
namespace {

constexpr char kSuspendKey[] = "suspend";

void DeleteAndFlush(std::string_view key) {
  Prefs().DeleteKey(key);
  Prefs().Flush();
}

}  // namespace

void ResponsiblePlayDialog::OpenResponsbilePlay() {
  OpenUrl(DefaultAppSpecificConstants::ResponsiblePlayUrl());
}

void SelfBanRequestDialog::OnSuspendButtonClicked() { OpenDialog(confirmSuspendDialog, "self_ban_request"); }

void ConfirmSuspendDialog::OnCreate() {
  suspendButton->OnPress(*this, &ConfirmSuspendDialog::OnSuspendAccountClicked);
}

void ConfirmSuspendDialog::OnSuspendAccountClicked() {
  // Case and surrounding blanks don't matter: " suspend " passes, "suspended" does not.
  const bool confirmed = Trim(ToUpper(input->text())) == "SUSPEND";
  ShowObject(errorValidation, !confirmed);
  if (!confirmed) return;
  LogInfo("Suspend the player account");
  // The note is written and flushed before the e-mail is started, so it doesn't depend on what
  // becomes of the e-mail.
  Prefs().SetInt(kSuspendKey, 1);
  Prefs().Flush();
  SupportManager::SendSupportEmail("Please Suspend My Account", "Self Suspend Request");
  OpenDialog(bannedPlayerDialog, "suspend_button");
}

void BannedPlayerDialog::OnBannedPlayerClose() { RequestQuit(); }

void BannedPlayerDialog::OnClearSuspend() { DeleteAndFlush(kSuspendKey); }

void DisconnectAccountButton::OnClick() {
  // An existing settings dialog handles the account itself; the login service is asked directly
  // only when there is none.
  if (auto* settings = FindByType<SettingsDialog>()) {
    settings->OnAccountDelete();
    settings->CloseOwnDialog();
  } else if (auto* social = Service<SocialLoginPort>()) {
    social->Logout();
  }
}

void DisconnectWalletButton::OnClick() {
  DeleteAndFlush(OpenSeaClient::kWalletAddressKey);
  OpenSeaClient::ClearCache();
}

}  // namespace Dervanto
