/*
 * Builds the responsible play notice, the steps towards a suspension and the two confirmations of
 * disconnecting. They share NoticePanel for the upper part, and those that offer a choice share
 * AddChoice for the buttons. The suspension runs from the notice to a request, then to a typed
 * confirmation, then to a reminder to send the e-mail. Those steps are linked by dialog names, so
 * renaming a dialog means changing the string here as well.
 */
#include "app/dialogs/social/AccountSafety.h"

#include "app/dialogs/Information.h"
#include "app/theme/Dialog.h"
#include "social/accounts/AccountSafety.h"

namespace Dervanto {
namespace {

// A picture, a heading and up to three lines of text, which fill the top 330 units.
Object& NoticePanel(Object& root, std::string title, float height, std::string art, std::string heading,
                    std::string text) {
  // The contents are measured from the top, so they stay put whatever the height. The text ends
  // 278 + 48 = 326 units down; a panel of 450 thus has 120 left for its buttons.
  Object& panel = theme::DialogPanel(root, std::move(title), {600, height});
  theme::Emblem(panel, Art{std::move(art)});
  theme::Title(panel, "Heading", std::move(heading), 34, At(0, -204, 530, 44).From(kTop));
  theme::Paragraph(panel, "Explanation", std::move(text), 23, At(0, -278, 520, 96).From(kTop));
  return panel;
}

// The ways out, and beside them the red button that goes ahead, which it gives.
Button& AddChoice(Object& panel, std::string name, std::string text) {
  // Cancel spans -260 to -74 and the red button -58 to 260, which leaves a gap of 16.
  theme::ClosesDialog(theme::TextButton(panel, "Cancel", "CANCEL", theme::AtFoot(-167, 186)));
  theme::CloseButton(panel);
  // Not wrapped in ClosesDialog: a caller that wants the dialog to close on this button has to add
  // that itself, as AddDisconnect does.
  return theme::TextButton(panel, std::move(name), std::move(text), theme::AtFoot(101, 318), theme::Hue::Red);
}

// Puts the action on the button's own object and calls its OnClick, so Action needs a method of
// that name. The button is returned for the dialog to keep.
template <class Action>
Button& AddDisconnect(Object& panel) {
  Button& accept = theme::ClosesDialog(AddChoice(panel, "Accept", "DISCONNECT"));
  return accept.OnPress(accept.object().Add<Action>(), &Action::OnClick);
}

}  // namespace

void BuildResponsiblePlayDialog(Object& root) {
  Object& panel =
      NoticePanel(root, "RESPONSIBLE PLAY", 560, "heart", "Keep it fun",
                  "Coins have no cash value, and winning here does not mean winning with real money. "
                  "Set yourself limits of time and spending, and take a break when you need one.");
  auto& dialog = root.Add<ResponsiblePlayDialog>();
  AddIdentity(panel, dialog, -112);
  theme::TextButton(panel, "ReadMore", "READ OUR ADVICE", theme::AtFoot(-134, 252), theme::Hue::Blue)
      .OnPress(dialog, &ResponsiblePlayDialog::OpenResponsbilePlay);
  // Opens the request without closing this notice.
  theme::OpensDialog(theme::TextButton(panel, "TakeABreak", "TAKE A BREAK", theme::AtFoot(134, 252)),
                     "SelfBanRequestDialog", "responsible_play");
  theme::CloseButton(panel);
}

void BuildSelfBanRequestDialog(Object& root) {
  Object& panel = NoticePanel(root, "TAKE A BREAK", 450, "clock", "Suspend your account?",
                              "Your request goes to support by e-mail, and they carry it out. "
                              "The game does not lock itself in the meantime.");
  auto& dialog = root.Add<SelfBanRequestDialog>();
  dialog.confirmSuspendDialog = Template::Named("ConfirmSuspendDialog");
  AddChoice(panel, "RequestSuspension", "ASK FOR A SUSPENSION")
      .OnPress(dialog, &SelfBanRequestDialog::OnSuspendButtonClicked);
}

void BuildConfirmSuspendDialog(Object& root) {
  // The word to type is spelled out in this heading and again in the error line; both have to
  // agree with the word the dialog accepts.
  Object& panel = NoticePanel(root, "PLEASE CONFIRM", 550, "lock", "Type SUSPEND to go on",
                              "Your mail app then opens with the request to support. "
                              "Send that message, or nothing is suspended.");
  auto& dialog = root.Add<ConfirmSuspendDialog>();
  dialog.bannedPlayerDialog = Template::Named("BannedPlayerDialog");
  // The field reaches 186 + 28 = 214 units above the foot, just under the 220 that NoticePanel
  // leaves free in a panel of 550.
  dialog.input = theme::Field(panel, "Word", "Type the word here", At(0, 186, 520, 56).From(kBottom));
  Label& error =
      theme::Text(panel, "WrongWord", "That is not the word SUSPEND.", 23, At(0, 128, 520, 32).From(kBottom));
  error.color = theme::kAlert;
  // Hidden until a wrong word is entered; the dialog gets the object, not the label, so that it
  // can switch the line on.
  error.object().SetActive(false);
  dialog.errorValidation = error.object();
  // No press handler is attached here; the dialog receives the button itself.
  dialog.suspendButton = AddChoice(panel, "Suspend", "WRITE TO SUPPORT");
}

void BuildBannedPlayerDialog(Object& root) {
  Object& panel = NoticePanel(root, "ONE MORE STEP", 500, "mail", "Send the e-mail to finish",
                              "Support will suspend your account when your message reaches them. "
                              "Closing this quits the game.");
  auto& dialog = root.Add<BannedPlayerDialog>();
  // Shares its handler with the corner button, so both do what the text says about closing. The
  // link below is the one way to leave this dialog without quitting.
  theme::MainButton(panel, "Quit", "QUIT THE GAME", At(0, 116, 360, 68).From(kBottom), theme::Hue::Red)
      .OnPress(dialog, &BannedPlayerDialog::OnBannedPlayerClose);
  theme::ClosesDialog(theme::LinkButton(panel, "ClearSuspend", "I changed my mind and won't send it",
                                        At(0, 46, 400, 44).From(kBottom)))
      .OnPress(dialog, &BannedPlayerDialog::OnClearSuspend);
  theme::CornerButton(panel).OnPress(dialog, &BannedPlayerDialog::OnBannedPlayerClose);
}

// Despite the name, the text promises a logout that keeps coins and progress on the device, so the
// accept action must not erase them.
void BuildAccountDeleteConfirmationDialog(Object& root) {
  Object& panel = NoticePanel(root, "YOUR ACCOUNT", 450, "avatar", "Disconnect your account?",
                              "This logs the game out of your social account. Your coins and your progress "
                              "stay on this device, and you can log in again at any time.");
  // The right side of an assignment is evaluated first, so the button is built before the dialog
  // component is added to the root.
  root.Add<AccountDeleteConfirmationDialog>().acceptButton = AddDisconnect<DisconnectAccountButton>(panel);
}

void BuildWalletDisconnectConfirmationDialog(Object& root) {
  // The wording also has to hold when no wallet address is stored.
  Object& panel = NoticePanel(
      root, "YOUR WALLET", 450, "wallet", "Disconnect your wallet?",
      "The game forgets the wallet's address, if it has one. Nothing in the wallet itself changes.");
  root.Add<WalletDisconnectConfirmationDialog>().acceptButton = AddDisconnect<DisconnectWalletButton>(panel);
}

}  // namespace Dervanto
