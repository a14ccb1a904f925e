/*
 * Builds the sign-in and sign-up forms. Both place their fields with the same helpers, hand them
 * to the form's component, and end with FinishForm, which adds the note, the status line and the
 * ways out. Each form links to the other by dialog name.
 */
#include "app/dialogs/social/EmailForms.h"

#include "app/theme/Dialog.h"
#include "social/accounts/EmailDialogs.h"

namespace Dervanto {
namespace {

TextField& AddField(Object& panel, std::string name, std::string hint, std::string art, float y) {
  // The icon spans -248 to -204 and the field -190 to 250, so the two read as one row.
  theme::Icon(panel, std::move(art), At(-226, y, 44, 44));
  return theme::Field(panel, std::move(name), std::move(hint), At(30, y, 440, 56));
}

TextField& AddPasswordField(Object& panel, std::string name, std::string hint, float y) {
  TextField& field = AddField(panel, std::move(name), std::move(hint), "lock", y);
  field.masked = true;
  return field;
}

// What both forms have: a note, the status line and the ways out. "Back" is locked during a request, and the
// corner button never is.
template <class Form>
void FinishForm(Object& panel, Form& form) {
  theme::Caption(panel, "Note", "E-mail accounts are not available yet.", 22, At(0, -76, 500, 30).From(kTop));
  form.statusLabel = theme::Text(panel, "Status", "", 23, At(0, 178, 510, 32).From(kBottom));
  form.statusLabel->color = theme::kGold;
  // Form must have statusLabel and closeBtn, as the template assigns both by name.
  form.closeBtn =
      theme::ClosesDialog(theme::TextButton(panel, "Back", "BACK", At(-168, 114, 160, 68).From(kBottom)));
  theme::CloseButton(panel);
}

// Stands in one line with "Back", which ends at -88 while this starts at -72. Its right edge, 250,
// meets that of the fields, so the three widths belong together.
constexpr Placement kSubmit = At(89, 114, 322, 68).From(kBottom);

}  // namespace

void BuildLoginDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "SIGN IN", {580, 450});
  auto& form = root.Add<LoginDialog>();
  form.emailField = AddField(panel, "Email", "E-mail address", "mail", 88);
  form.passwordField = AddPasswordField(panel, "Password", "Password", 18);
  form.signInBtn = theme::MainButton(panel, "SignIn", "SIGN IN", kSubmit);
  form.forgotPasswordBtn =
      theme::LinkButton(panel, "ForgotPassword", "Forgot your password?", At(-130, 44).From(kBottom));
  // Opens the sign-up form without closing this one.
  form.registerBtn = theme::OpensDialog(
      theme::LinkButton(panel, "Register", "Create an account", At(130, 44).From(kBottom)), "RegisterDialog");
  FinishForm(panel, form);
}

void BuildRegisterDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "SIGN UP", {580, 590});
  auto& form = root.Add<RegisterDialog>();
  // Rows are 70 units apart: 158, 88, 18 and -52. The middle two match the sign-in form.
  form.usernameField = AddField(panel, "Username", "Username", "avatar", 158);
  form.emailField = AddField(panel, "Email", "E-mail address", "mail", 88);
  form.passwordField = AddPasswordField(panel, "Password", "Password", 18);
  form.confirmPasswordField = AddPasswordField(panel, "ConfirmPassword", "The password again", -52);
  form.registerBtn = theme::MainButton(panel, "Register", "SIGN UP", kSubmit);
  Button& signIn =
      theme::LinkButton(panel, "SignIn", "I already have an account", At(0, 44, 300, 44).From(kBottom));
  // Unlike the link in the sign-in form, this one closes its own form as well as opening the
  // other.
  form.loginBtn = theme::OpensDialog(theme::ClosesDialog(signIn), "LoginDialog");
  FinishForm(panel, form);
}

}  // namespace Dervanto
