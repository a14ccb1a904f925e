// The forms for signing in and registering by e-mail. Each checks what was typed, locks its buttons and waits
// for the backend, which at present never answers: so a template must offer a way out besides `closeBtn`.
// A password goes to the backend manager and nowhere else. Subscriptions end with the dialog.
#pragma once

#include <optional>
#include <string>

#include "framework/ui/PSDialog.h"
#include "platform/ui/TextField.h"

namespace Dervanto {

class LoginDialog : public DialogContent {
 public:
  Handle<Button> signInBtn;
  Handle<Button> closeBtn;
  Handle<Button> registerBtn;
  Handle<Button> forgotPasswordBtn;
  Handle<Label> statusLabel;
  Handle<TextField> emailField;
  Handle<TextField> passwordField;

  void SignInPressed();
  void ForgotPasswordPressed();
  void RegisterPressed() { Close(); }

  void OnLogin();
  void OnLoginFailed();
  void OnDetailsSuccess();
  void OnDetailsFailure();
  void OnDataSuccess() {}
  void OnDataFailure();

  void UnsubscribeLogin();
  void Reset();
  void Close() { CloseOwnDialog(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  // Asks for one when the field is empty.
  bool RequireEmail();
  void SetLocked(bool locked);

  bool listeningForLogin = false;
};

class RegisterDialog : public DialogContent {
 public:
  static constexpr char MATCH_EMAIL_PATTERN[] =
      R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@)"
      R"(((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.)"
      R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|)"
      R"(([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

  Handle<Button> registerBtn;
  Handle<Button> closeBtn;
  Handle<Button> loginBtn;  // The template wires it.
  Handle<Label> statusLabel;
  Handle<TextField> usernameField;
  Handle<TextField> emailField;
  Handle<TextField> passwordField;
  Handle<TextField> confirmPasswordField;

  // Also false for a text that would take too much work to match.
  static bool IsValidEmail(const std::optional<std::string>& email);
  // Shows the first rule that the form breaks.
  bool IsRegistrationValid();
  void RegisterPressed();

  void RegistrationSuccess();
  void RegistrationFailed(const std::string& error);

  void SetStatus(std::string status);
  void Close() { CloseOwnDialog(); }

 private:
  void OnCreate() override;
  // None for a valid form.
  const char* FirstFault() const;
  void Unsubscribe();
  void SetLocked(bool locked);
};

}  // namespace Dervanto
