/*
 * Builds the settings panel: audio switches, a row for the account, a grid of entries, links at
 * the foot and a pop-over that covers them. The controls report to one SettingsDialog on the root.
 * Other features register functions with ExtendSettings; these are stored per game and run, in the
 * order they were added, whenever the dialog is built, with the login row and the grid to add to.
 */
#include "app/dialogs/Settings.h"

#include "app/theme/Dialog.h"
#include "app/theme/Palette.h"
#include "framework/ui/Buttons.h"
#include "framework/ui/Dialogs.h"

namespace Dervanto {
namespace {

using Extensions = std::vector<std::function<void(const SettingsParts&)>>;

// Three across take 3 * 180 + 2 * 10 = 560 of the list's 572, and two rows take 190 of its 198, so
// six entries show without scrolling.
constexpr Vec2 kEntrySize{180, 90};

// `name` is both the object's name and the text beside the switch, so it is passed twice and not
// moved. The switch starts 74 from the left edge, clear of the icon, which ends at 60.
Toggle& AddSwitch(Object& well, std::string name, std::string art, float y) {
  theme::Icon(well, std::move(art), At(42, y, 36, 36).From(kLeft));
  Toggle& toggle = theme::Switch(well, name, name, At(28, y, 468, 56));
  toggle.sound.clear();  // The dialog plays its own.
  return toggle;
}

// The guest's row and the account's row both come from here and lie in the same place, so one has
// to be hidden while the other shows. The texts end at 333 from the left, and a button at
// kLoginButton starts at 344.
Object& AddAccountRow(Object& panel, std::string name, std::string heading, std::string detail) {
  Object& row = theme::Well(panel, std::move(name), At(0, 26, 560, 88));
  theme::Icon(row, "avatar", At(44, 0, 52, 52).From(kLeft));
  theme::Text(row, "Heading", std::move(heading), 25, At(208, 15, 250, 32).From(kLeft), Align::Left);
  theme::Caption(row, "Detail", std::move(detail), 19, At(208, -16, 250, 26).From(kLeft), Align::Left);
  return row;
}

// Either way of logging out also closes the settings, which would go on showing the account.
Object& AddAccountPopOver(Object& panel, SettingsDialog& dialog) {
  Image& shade = theme::Picture(panel, "AccountPopOver",
                                Box{.top = theme::kNight.WithAlpha(0.85f), .radius = 26}, Fill(3));
  // Keeps presses from reaching the settings beneath while the pop-over is up.
  shade.blocksInput = true;
  Object& card =
      theme::Picture(shade.object(), "Card", theme::PanelFace(22, theme::kGold, 2), At(0, 0, 400, 320))
          .object();
  theme::Title(card, "Heading", "ACCOUNT", 32, At(0, 116, 340, 44));
  theme::ClosesDialog(theme::TextButton(card, "Logout", "LOG OUT", At(0, 44, 300, 56)))
      .OnPress(dialog, &SettingsDialog::OnAccountLogout);
  theme::OpensDialog(
      theme::TextButton(card, "DeleteAccount", "DISCONNECT ACCOUNT", At(0, -28, 300, 56), theme::Hue::Red),
      "AccountDeleteConfirmationDialog", "settings");
  // Goes back to the settings, so unlike the log-out button it isn't wrapped in ClosesDialog.
  theme::TextButton(card, "Back", "BACK", At(0, -100, 300, 56))
      .OnPress(dialog, &SettingsDialog::OnCloseAccountPopOver);
  shade.object().SetActive(false);
  return shade.object();
}

}  // namespace

// The position is left at zero because the grid arranges its entries. The icon ends 52 from the
// top of the 90 and the label starts at 55. The button is returned for the caller to say what a
// press does.
Button& SettingsParts::AddEntry(std::string name, std::string text, std::string art) const {
  Button& button = theme::PlainButton(entries, std::move(name), theme::Face(theme::Hue::Violet), At(0, 0));
  theme::Icon(button.object(), std::move(art), At(0, 15, 44, 44));
  theme::Text(button.object(), "Label", std::move(text), 22, Fill(10, 55, 10, 7)).style.shadow = 2;
  return button;
}

// A dialog that is already built doesn't change; the next one built does. The function is kept and
// called again, so whatever it captures has to last as long as the game's list does.
void ExtendSettings(std::function<void(const SettingsParts&)> extension) {
  PerGame<Extensions>().push_back(std::move(extension));
}

void BuildSettingsDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "SETTINGS", {620, 580});
  auto& dialog = root.Add<SettingsDialog>();

  Object& audio = theme::Well(panel, "Audio", At(0, 152, 560, 136));
  dialog.musicCheckbox = AddSwitch(audio, "Music", "music", 31);
  dialog.musicCheckbox->onValueChanged.Listen(dialog, &SettingsDialog::onMusicClick);
  dialog.soundCheckbox = AddSwitch(audio, "Sound", "speaker", -31);
  dialog.soundCheckbox->onValueChanged.Listen(dialog, &SettingsDialog::onSoundClick);

  dialog.loginArea =
      AddAccountRow(panel, "LoginArea", "Playing as a guest", "Log in to swap gifts with friends");
  dialog.accountArea = AddAccountRow(panel, "AccountArea", "You are logged in", "Friends can send you gifts");
  dialog.accountArea->SetActive(false);
  // The same place as a login button in the other row, so the button doesn't shift when the rows
  // change over.
  theme::TextButton(*dialog.accountArea, "Account", "ACCOUNT", SettingsParts::kLoginButton)
      .OnPress(dialog, &SettingsDialog::OnOpenAccountPopOver);

  ScrollView& list = theme::List(panel, "Entries", kEntrySize, At(0, -125, 572, 198), {10, 10});
  // A local that holds references: an extension may keep the objects, but not `parts` itself.
  const SettingsParts parts{*dialog.loginArea, *list.content};
  theme::OpensDialog(parts.AddEntry("Tips", "TIPS", "bulb"), "TipsDialog")
      .OnPress(dialog, &SettingsDialog::OnClickTips);
  theme::OpensDialog(parts.AddEntry("Paytable", "PAY TABLE", "coins"), "PaytableDialog");
  theme::OpensDialog(parts.AddEntry("About", "ABOUT", "notice"), "AboutDialog");
  parts.AddEntry("Rate", "RATE US", "star").OnPress(dialog, &SettingsDialog::openRatingsURL);
  // Run after the four entries above, so what they add comes behind those in the grid. Two more
  // fit before it scrolls.
  for (const auto& extension : PerGame<Extensions>()) extension(parts);

  theme::LinkButton(panel, "Privacy", "Privacy Policy", At(-190, -252, 180, 44)).object().Add<PrivacyLink>();
  theme::LinkButton(panel, "Terms", "Terms of Service", At(0, -252, 180, 44)).object().Add<TermsLink>();
  dialog.versionLabel = theme::Caption(panel, "Version", "", 20, At(190, -252, 180, 30));

  // Added after the rows, the list and the links, so that it covers them. The close button is made
  // later still and stays above the shade.
  dialog.accountPopOver = AddAccountPopOver(panel, dialog);
  panel.FindChild("Plate")->SetAsLastSibling();  // Clear of the pop-over's shade.
  theme::CloseButton(panel);
}

}  // namespace Dervanto
