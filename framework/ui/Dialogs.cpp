/*
 * Fills the game's common dialogs from stored settings and services, and carries out what their
 * buttons ask for. Each Start sets the labels and switches once, from the values at that moment.
 * Later clicks go to the sound control, to a service that may be absent, or to the preference
 * store. Accepting the terms writes the records that the next Start of that dialog compares with
 * the current version.
 */
#include "framework/ui/Dialogs.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/core/AppSpecificConstants.h"
#include "framework/core/GameSoundControl.h"
#include "framework/core/PSApplication.h"
#include "framework/core/PSPlayer.h"
#include "framework/core/Ports.h"
#include "framework/core/PrefsX.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/OptionalFields.h"
#include "framework/ui/PSUIManager.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Text.h"

namespace Dervanto {
namespace {

using Constants = DefaultAppSpecificConstants;

// A switch that was never stored shows as on. It is set without notifying, since otherwise merely
// opening the dialog would count as a change by the player.
void ShowStoredSwitch(const Handle<Toggle>& toggle, const char* key) {
  if (toggle) toggle->SetOnWithoutNotify(PrefsX::GetBool(key, true));
}

// Takes the new state from the toggle itself, so the toggle must have flipped before this runs.
// `set` chooses between music and sound; without a sound control the click has no effect.
void ApplySwitch(const Handle<Toggle>& toggle, const char* logPrefix, void (GameSoundControl::*set)(bool)) {
  GameSoundControl* sound = GameSoundControl::Instance();
  if (!sound || !toggle) return;
  GameSoundControl::PlaySettingsSelect();
  LogInfo("{}{}", logPrefix, FormatBool(toggle->isOn()));
  (sound->*set)(toggle->isOn());
}

}  // namespace

// Gives null when the dialog could not be opened, so callers must check before using it.
GenericDialog* GenericDialog::Show(const std::string& placementName, std::string title, std::string summary) {
  auto* dialog = OpenCustomDialog<GenericDialog>(placementName);
  if (!dialog) return nullptr;
  ShowText(dialog->titleLabel, std::move(title));
  ShowText(dialog->summaryLabel, std::move(summary));
  return dialog;
}

void SettingsDialog::Start() {
  ShowText(versionLabel, "v" + PSApplication::FullVersion());
  ShowStoredSwitch(musicCheckbox, Constants::PreferenceGameMusicName);
  ShowStoredSwitch(soundCheckbox, Constants::PreferenceGameSoundName);

  auto* social = Service<SocialLoginPort>();
  // With no login service the player counts as logged out and sees the login area.
  const bool loggedIn = social && social->IsLoggedIn();
  ShowObject(accountArea, loggedIn);
  ShowObject(loginArea, !loggedIn);
  if (OwnDialog()) Ventrik::LogSettingsImpression(PlacementName());
}

void SettingsDialog::onMusicClick() {
  ApplySwitch(musicCheckbox, "Settings Dialog - onMusicClick - ", &GameSoundControl::setMusic);
}

void SettingsDialog::onSoundClick() {
  ApplySwitch(soundCheckbox, "Settings Dialog - onSoundClick -", &GameSoundControl::setSound);
}

void SettingsDialog::OnAccountLogout() {
  if (auto* social = Service<SocialLoginPort>()) social->Logout();
}

void SettingsDialog::OnOpenAccountPopOver() { ShowObject(accountPopOver, true); }

void SettingsDialog::OnCloseAccountPopOver() { ShowObject(accountPopOver, false); }

void SettingsDialog::openRatingsURL() {
  LogInfo("Sound Dialog - opensRatingsUrl");
  if (auto* store = Service<RatingLinkPort>()) store->OpenRatingsLinkAndroid();
}

void AboutDialog::Start() {
  ShowText(supportID, "Support ID: " + PSPlayer::Instance().GetUserID());
  ShowText(Version, "Version " + PSApplication::FullVersion());
}

void TermsOfServiceDialog::Start() {
  const std::optional<std::string> accepted = StoredText(Constants::PreferenceTosCurrentVersion);
  // Only an acceptance of another version changes the subtitle. A player who has accepted nothing
  // yet keeps the template's text.
  if (accepted && *accepted != Constants::TosVersion) {
    ShowText(subTitle, "Our Privacy Policy and Terms of Service Have Changed");
  }
}

void TermsOfServiceDialog::OnAccept() {
  // The accepted version, a plus sign and the UTC day, so the stamp alone tells which terms were
  // agreed to and when.
  const std::string stamp = fmt::format("{}+{}", Constants::TosVersion, FormatDate(UtcNow(), "MM-dd-yyyy"));
  LogInfo("TOS Sign {}", stamp);
  // One batch for all the writes below, so that the version is not stored without its date.
  const Preferences::Batch batch(Prefs());
  // Written at the first acceptance only; later ones move the current date and version but leave
  // this as it was.
  if (!Prefs().HasKey(Constants::PreferenceTosFirstDate))
    Prefs().SetString(Constants::PreferenceTosFirstDate, stamp);
  Prefs().SetString(Constants::PreferenceTosCurrentDate, stamp);
  Prefs().SetString(Constants::PreferenceTosCurrentVersion, Constants::TosVersion);

  if (!OwnDialog()) return LogError("Error closing terms dialog");
  // Replaces any close delegate set earlier, and must come before the close, or that delegate
  // would still run after an acceptance.
  SetCloseDelegate([] {});
  CloseOwnDialog();
}

void TermsOfServiceDialog::OpenPrivacyPolicy() { OpenUrl(Constants::PrivacyPolicyUrl()); }

void TermsOfServiceDialog::OpenTermsOfService() { OpenUrl(Constants::TermsOfServiceUrl()); }

void TermsOfServiceDialog::OpenResponsiblePlay() { OpenUrl(Constants::ResponsiblePlayUrl()); }

}  // namespace Dervanto
