// Responsible play, self-suspension, and the confirmations before an account or a wallet is disconnected.
//
// A suspension is carried out by support, on receipt of the player's e-mail. The game only notes the request.
#pragma once

#include "framework/ui/Dialogs.h"
#include "platform/engine/Template.h"
#include "platform/ui/TextField.h"

namespace Dervanto {

class ResponsiblePlayDialog : public AboutDialog {
 public:
  void OpenResponsbilePlay();
};

class SelfBanRequestDialog : public DialogContent {
 public:
  Template confirmSuspendDialog;

  void OnSuspendButtonClicked();
};

// Asks for the word "SUSPEND", and stays open whatever is typed.
class ConfirmSuspendDialog : public DialogContent {
 public:
  Template bannedPlayerDialog;
  Handle<TextField> input;
  Handle<Button> suspendButton;
  Handle<Object> errorValidation;

  void OnSuspendAccountClicked();

 private:
  void OnCreate() override;
};

class BannedPlayerDialog : public DialogContent {
 public:
  // Quits the game.
  void OnBannedPlayerClose();
  void OnClearSuspend();
};

// The templates of these two wire their buttons, to the behaviours below.
class AccountDeleteConfirmationDialog : public DialogContent {
 public:
  Handle<Button> acceptButton;
};

class WalletDisconnectConfirmationDialog : public DialogContent {
 public:
  Handle<Button> acceptButton;
};

// Logs out, and closes the settings, which would go on showing the account.
class DisconnectAccountButton : public Component {
 public:
  void OnClick();
};

// Forgets the wallet's address and the assets held for it.
class DisconnectWalletButton : public Component {
 public:
  void OnClick();
};

}  // namespace Dervanto
