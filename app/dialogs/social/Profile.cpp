/*
 * Builds a profile dialog of two pages, one for the player and one for the record of play. The
 * page builders create the widgets and store them in the dialog component, which fills in the
 * values left empty here. Both pages exist from the start, and the tabs only tell the dialog which
 * to show. The rows for a guest and for a player who is logged in are also both built, one over
 * the other.
 */
#include "app/dialogs/social/Profile.h"

#include "app/theme/Dialog.h"
#include "framework/ui/StatisticsCell.h"
#include "framework/ui/Toasts.h"
#include "social/friends/Avatar.h"
#include "social/friends/FacebookButtons.h"
#include "social/profile/PlayerProfileDialog.h"

namespace Dervanto {
namespace {

constexpr float kRowWidth = 580;
// Takes 14 to 162 from the right edge, which is why the texts in these rows stop 170 short of it.
constexpr Placement kRowButton = At(-88, 0, 148, 54).From(kRight);

void AddNameCard(Object& page, PlayerProfileDialog& dialog) {
  Image& avatar = theme::Icon(page, "avatar", At(-226, 104, 124, 124));
  // The dialog and the two components below are all given this same image, so a picture set
  // through any of them shows in the one place.
  dialog.profileImage = avatar;
  avatar.object().Add<ProfileImage>().profileImage = avatar;
  avatar.object().Add<AvatarListener>().avatarImage = avatar;

  TextField& name = theme::Field(page, "Nickname", "Your nickname", At(40, 126, 368, 60));
  name.label->style.size = 30;
  name.label->color = theme::kGold;
  name.characterLimit = 32;
  // Locked at first, so a stray tap doesn't start an edit. The pencil asks the dialog for one, and
  // the end of an edit is reported to the dialog too.
  name.interactable = false;
  name.look.disabledTint = Color::White();  // It is for reading as well.
  name.onEndEdit.Listen(dialog, &PlayerProfileDialog::OnEndEditNickname);
  dialog.username = name;
  theme::IconButton(page, "EditNickname", "pencil", At(262, 126, 56, 56))
      .OnPress(dialog, &PlayerProfileDialog::OnEditNickname);

  theme::Caption(page, "SinceCaption", "Member since", 22, At(-76, 68, 126, 30), Align::Left);
  dialog.memberSinceDate = theme::Text(page, "MemberSince", "", 22, At(140, 68, 296, 30), Align::Left);
}

// Gives a row at a fixed place, the same for both uses, so only one of them should be active at a
// time.
Object& AddNetworkRow(Object& page, std::string name, std::string heading, std::string detail) {
  Object& row = theme::Well(page, std::move(name), At(0, -218, kRowWidth, 92));
  theme::Icon(row, "friends", At(48, 0, 60, 60).From(kLeft));
  theme::Text(row, "Heading", std::move(heading), 25, Fill(92, 12, 170, 44), Align::Left);
  theme::Caption(row, "Detail", std::move(detail), 20, Fill(92, 48, 170, 12), Align::Left);
  return row;
}

void BuildProfilePage(Object& page, PlayerProfileDialog& dialog) {
  AddNameCard(page, dialog);
  // The level runs from -290 to -102 and the balance from -90 to 290, so together they match the
  // 580 of the rows below, with a gap of 12.
  dialog.userLevel = theme::Readout(page, "UserLevel", "LEVEL", At(-196, -20, 188, 84));
  dialog.userCash = theme::Readout(page, "UserCash", "BALANCE", At(100, -20, 380, 84));

  Object& id = theme::Well(page, "Identity", At(0, -117, kRowWidth, 86));
  theme::Caption(id, "Caption", "SUPPORT ID", 18, Fill(20, 12, 170, 48), Align::Left);
  dialog.userID = theme::Text(id, "UserID", "", 22, Fill(20, 38, 170, 12), Align::Left);
  theme::TextButton(id, "CopyUserId", "COPY", kRowButton)
      .OnPress(dialog, &PlayerProfileDialog::OnCopyUserId)
      .OnPress(dialog, [] { ToastController::ShowToast("Your support ID has been copied"); });

  Object& member = AddNetworkRow(page, "LoggedIn", "You are logged in", "Bring your friends to the tables");
  Button& invite = theme::TextButton(member, "Invite", "INVITE", kRowButton, theme::Hue::Blue);
  invite.OnPress(invite.object().Add<FacebookInviteButton>(), &FacebookInviteButton::OnSendInvites);
  // The dialog opens on the guest's row until this one is switched on.
  member.SetActive(false);
  // This field holds the row of a player who is already logged in. The guest's row, with the login
  // button, goes into facebookInviteContent.
  dialog.facebookLoginContent = member;

  Object& guest = AddNetworkRow(page, "Guest", "Playing as a guest", "Log in to swap gifts with friends");
  Button& login = theme::TextButton(guest, "Login", "LOG IN", kRowButton, theme::Hue::Blue);
  login.OnPress(login.object().Add<PSFacebookButton>(), &PSFacebookButton::OnLoginClick);
  dialog.facebookInviteContent = guest;
}

// Gives the label for the value, which is empty until the dialog fills it. The name is copied for
// the well and moved from only in the last line, so keep that order.
Label& AddStatistic(Object& page, std::string name, std::string caption, std::string art, Vec2 at) {
  Object& well = theme::Well(page, name + "Box", At(at.x, at.y, 284, 188));
  theme::Icon(well, std::move(art), At(0, 46, 68, 68));
  theme::Caption(well, "Caption", std::move(caption), 20, At(0, -66, 260, 28));
  return theme::Title(well, std::move(name), "", 44, At(0, -22, 256, 54));
}

void BuildStatisticsCell(Object& root) {
  auto& cell = root.Add<StatisticsCell>();
  cell.playerStatisticName = theme::Caption(root, "Name", "", 20, Fill(8, 0, 100, 0), Align::Left);
  cell.playerStatisticValue = theme::Text(root, "Value", "", 20, Fill(180, 0, 8, 0), Align::Right);
}

void BuildStatisticsPage(Object& page, PlayerProfileDialog& dialog) {
  theme::Text(page, "Heading", "YOUR VIDEO POKER RECORD", 24, At(0, 152, kRowWidth, 32));
  // Four wells of 284 by 188, centred 148 from the middle, stand 12 apart and span 580. The rows
  // at 32 and -168 are also 12 apart, and the lower one ends at -262.
  dialog.roundsPlayedValue = AddStatistic(page, "HandsPlayed", "HANDS PLAYED", "joker", {-148, 32});
  dialog.totalWinsValue = AddStatistic(page, "TotalWins", "TOTAL WINS", "trophy", {148, 32});
  dialog.mostConsecutiveWinsValue =
      AddStatistic(page, "WinsInARow", "MOST WINS IN A ROW", "flame", {-148, -168});
  dialog.biggestWinValue = AddStatistic(page, "BiggestWin", "BIGGEST WIN", "coins", {148, -168});

  dialog.statsCell = Template("StatisticsCell", BuildStatisticsCell);
  // Fits between the wells and the panel's edge at -300, taking -266 to -292. That is one line of
  // 26, wide enough for two cells of 284.
  dialog.statsArea = AddObject(page, "MoreStatistics", At(0, -279, kRowWidth, 26));
  dialog.statsArea->Add<GridLayout>().cellSize = {284, 26};
}

}  // namespace

void BuildPlayerProfileDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "PROFILE", {640, 600});
  auto& dialog = root.Add<PlayerProfileDialog>();

  // Stored before the page is built, since the next line reaches the page through this field.
  dialog.profileContent = AddObject(panel, "ProfileContent");
  BuildProfilePage(*dialog.profileContent, dialog);
  dialog.statisticsContent = AddObject(panel, "StatisticsContent");
  BuildStatisticsPage(*dialog.statisticsContent, dialog);
  dialog.statisticsContent->SetActive(false);

  auto& tabs = panel.Add<ToggleGroup>();
  Toggle& profile = theme::Tab(panel, "ProfileTab", "PROFILE", tabs, At(-148, 208, 284, 54));
  Toggle& statistics = theme::Tab(panel, "StatisticsTab", "STATISTICS", tabs, At(148, 208, 284, 54));
  // Switched on before anyone listens, so the dialog isn't called for the opening state. That
  // state is set by hand above, where the statistics page is hidden.
  profile.SetOn(true);
  // The tabs share a group, so this one going off means that the profile tab has come on, and one
  // listener covers both.
  statistics.onValueChanged.Listen(
      dialog, [&dialog](bool on) { on ? dialog.OnStatisticsClick() : dialog.OnProfileClick(); });
  theme::CloseButton(panel);
}

}  // namespace Dervanto
