// The content of the framework's own dialogs. Any of their fields may be left unset.
#pragma once

#include <string>

#include "framework/ui/PSDialog.h"
#include "platform/ui/Controls.h"

namespace Dervanto {

// A message; whoever opens it writes the labels.
class GenericDialog : public DialogContent {
 public:
  Handle<Label> titleLabel;
  Handle<Label> summaryLabel;

  // Opens one and fills it in; none when that fails.
  static GenericDialog* Show(const std::string& placementName, std::string title, std::string summary);
};

// Shows the state of things as they were when it opened.
class SettingsDialog : public DialogContent {
 public:
  Handle<Toggle> musicCheckbox;
  Handle<Toggle> soundCheckbox;
  Handle<Label> versionLabel;
  Handle<Object> accountArea;  // Shown to a player who is logged in,
  Handle<Object> loginArea;    // and this to one who is not.
  Handle<Object> accountPopOver;

  void onMusicClick();
  void onSoundClick();
  void OnAccountLogout();
  // The game keeps no account of its own, so there is nothing to delete but the login.
  void OnAccountDelete() { OnAccountLogout(); }
  void OnOpenAccountPopOver();
  void OnCloseAccountPopOver();
  void OnClickTips() {}
  void openRatingsURL();

 protected:
  void Start() override;
};

class AboutDialog : public DialogContent {
 public:
  Handle<Label> supportID;
  Handle<Label> Version;

 protected:
  void Start() override;
};

class TermsOfServiceDialog : public DialogContent {
 public:
  Handle<Label> subTitle;  // Says so when the player last accepted another version.

  // Stores the version and today's date, and closes the dialog without its close callback.
  void OnAccept();
  void OpenPrivacyPolicy();
  void OpenTermsOfService();
  void OpenResponsiblePlay();

 private:
  void Start() override;
};

// These only mark their templates.
class TipsDialog : public DialogContent {};
class PaytableDialog : public DialogContent {};
class AdminDialog : public DialogContent {};

}  // namespace Dervanto
