/*
 * Runs both forms the same way: check the input, lock the buttons, subscribe to the backend's
 * events, and only then send the request, so that an answer arriving during the call is still
 * heard. The first answer to a login or a registration removes both of its subscriptions. A
 * refusal unlocks the form for another try. A registration then closes its dialog after a delay,
 * whereas a login first asks for the player's details and closes once they arrive.
 */
#include "social/accounts/EmailDialogs.h"

#include "framework/core/Utf16.h"
#include "framework/ui/OptionalFields.h"
#include "social/accounts/Pattern.h"
#include "social/leaderboard/GameServiceManager.h"

namespace Dervanto {
namespace {

using Backend = GameServiceManager;

constexpr double kCloseDelay = 1;
constexpr std::size_t kMaxPasswordLength = 20;
constexpr char kEnterPassword[] = "Please enter a password";

// A button that is none is skipped, so a template may leave some out.
void Lock(std::initializer_list<Handle<Button>> buttons, bool locked) {
  for (const Handle<Button>& button : buttons) {
    if (button) button->interactable = !locked;
  }
}

}  // namespace

void LoginDialog::OnCreate() {
  ShowText(statusLabel, "");
  signInBtn->OnPress(*this, &LoginDialog::SignInPressed);
  registerBtn->OnPress(*this, &LoginDialog::RegisterPressed);
  forgotPasswordBtn->OnPress(*this, &LoginDialog::ForgotPasswordPressed);
}

void LoginDialog::OnDestroy() {
  // The flag is set only while a login awaits its answer, which is when a closing dialog would
  // still be subscribed to the login events.
  if (listeningForLogin) UnsubscribeLogin();
}

void LoginDialog::SignInPressed() {
  if (!RequireEmail()) return;
  if (passwordField->text().empty()) return ShowText(statusLabel, kEnterPassword);
  ShowText(statusLabel, "Signing in");
  // Locked before subscribing, so that a second press can't subscribe and send again while the
  // first login is pending.
  SetLocked(true);
  Backend::OnLoginSuccess().Subscribe(*this, &LoginDialog::OnLogin);
  Backend::OnLoginFailure().Subscribe(*this, &LoginDialog::OnLoginFailed);
  listeningForLogin = true;
  Backend::LoginUsingEmail(emailField->text(), passwordField->text());
}

void LoginDialog::ForgotPasswordPressed() {
  if (RequireEmail()) Backend::RequestPasswordReset(emailField->text());
}

void LoginDialog::OnLogin() {
  UnsubscribeLogin();
  ShowText(statusLabel, "Signed in successfully");
  Backend::OnGetDetailsSuccess().Subscribe(*this, &LoginDialog::OnDetailsSuccess);
  Backend::OnGetDetailsFailure().Subscribe(*this, &LoginDialog::OnDetailsFailure);
  Backend::GetPlayerDetails();
}

void LoginDialog::OnLoginFailed() {
  UnsubscribeLogin();
  // Besides unlocking, this empties the status, so "Signing in" doesn't stay on the screen after a
  // refusal.
  Reset();
}

void LoginDialog::OnDetailsSuccess() {
  // The delay leaves "Signed in successfully" readable before the dialog goes.
  Invoke(kCloseDelay, [this] { Close(); });
}

void LoginDialog::OnDetailsFailure() { LogInfo("error getting user details"); }

void LoginDialog::OnDataFailure() { LogInfo("error getting user data"); }

void LoginDialog::UnsubscribeLogin() {
  listeningForLogin = false;
  Backend::OnLoginSuccess().Unsubscribe(*this, &LoginDialog::OnLogin);
  Backend::OnLoginFailure().Unsubscribe(*this, &LoginDialog::OnLoginFailed);
}

void LoginDialog::Reset() {
  SetLocked(false);
  ShowText(statusLabel, "");
}

// Checks only that something was typed: "abc" passes here, unlike in the registration form, which
// matches a pattern.
bool LoginDialog::RequireEmail() {
  if (emailField->text().empty()) ShowText(statusLabel, "Please enter an email");
  return !emailField->text().empty();
}

// The button for a forgotten password is left out, so it stays usable while a login is pending.
void LoginDialog::SetLocked(bool locked) { Lock({signInBtn, closeBtn, registerBtn}, locked); }

void RegisterDialog::OnCreate() {
  SetStatus("");
  registerBtn->OnPress(*this, &RegisterDialog::RegisterPressed);
}

bool RegisterDialog::IsValidEmail(const std::optional<std::string>& email) {
  return email && MatchesPattern(MATCH_EMAIL_PATTERN, *email);
}

// The order of the checks decides what the player reads: an empty form breaks several rules but
// reports only the e-mail address. The texts are literals, so the pointer stays valid after the
// call.
const char* RegisterDialog::FirstFault() const {
  const std::string& password = passwordField->text();
  if (!IsValidEmail(emailField->text())) return "Please enter a valid email address";
  if (usernameField->text().empty()) return "Please enter a username";
  if (password.empty()) return kEnterPassword;
  // The length is taken in UTF-16 units, not in bytes: twenty "é" pass although they fill 40 bytes
  // in UTF-8, while eleven emoji of two units each make 22 and are refused.
  if (Utf16Length(password) > kMaxPasswordLength) return "Passwords must be no more than 20 characters";
  if (password != confirmPasswordField->text()) return "Passwords do not match";
  return nullptr;
}

bool RegisterDialog::IsRegistrationValid() {
  const char* fault = FirstFault();
  if (fault) SetStatus(fault);
  return !fault;
}

void RegisterDialog::RegisterPressed() {
  if (!IsRegistrationValid()) return;
  SetLocked(true);
  Backend::OnRegisterEmailSuccess().Subscribe(*this, &RegisterDialog::RegistrationSuccess);
  Backend::OnRegisterEmailFailure().Subscribe(*this, &RegisterDialog::RegistrationFailed);
  Backend::RegisterUsingEmail(usernameField->text(), emailField->text(), passwordField->text());
}

void RegisterDialog::RegistrationSuccess() {
  Unsubscribe();
  SetStatus("Sign up successful");
  // The buttons stay locked until the dialog closes, so the same form can't be sent twice.
  Invoke(kCloseDelay, [this] { Close(); });
}

void RegisterDialog::RegistrationFailed(const std::string& error) {
  // Must come before the unlock: the next press subscribes again.
  Unsubscribe();
  // "email" and "nickname" act as codes and get a sentence of their own; any other error is shown
  // to the player word for word.
  if (error == "email") {
    SetStatus("This email has already been registered");
  } else {
    SetStatus(error == "nickname" ? "This nickname is already in use" : error);
  }
  SetLocked(false);
}

void RegisterDialog::SetStatus(std::string status) { ShowText(statusLabel, std::move(status)); }

void RegisterDialog::Unsubscribe() {
  Backend::OnRegisterEmailSuccess().Unsubscribe(*this, &RegisterDialog::RegistrationSuccess);
  Backend::OnRegisterEmailFailure().Unsubscribe(*this, &RegisterDialog::RegistrationFailed);
}

void RegisterDialog::SetLocked(bool locked) { Lock({registerBtn, closeBtn}, locked); }

}  // namespace Dervanto
