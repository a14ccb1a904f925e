/*
 * Lays out the widgets of six dialogs and hands those that will change to a dialog component on
 * the root, which holds the behaviour. Each builder makes the panel, adds the component, then
 * fills its fields and connects presses to its methods. The two list dialogs also give their
 * component a row template, made by a row builder, and the content object of a scroll list. A
 * RowWatcher on that list then swaps the rows for a notice when there are none, so neither builder
 * needs to know when people arrive.
 */
#include "app/dialogs/social/Friends.h"

#include "app/dialogs/social/PeopleList.h"
#include "app/theme/Dialog.h"
#include "app/theme/Effects.h"
#include "app/widgets/RewardArt.h"
#include "app/widgets/Social.h"
#include "framework/core/AppSpecificConstants.h"
#include "social/friends/Avatar.h"
#include "social/friends/FacebookButtons.h"
#include "social/friends/FriendsDialog.h"
#include "social/gifts/GiftButtons.h"
#include "social/leaderboard/JackpotWinnersDialog.h"

namespace Dervanto {
namespace {

using theme::Hue;

struct Benefit {
  const char* art;
  const char* text;
};

// The login dialog is measured for three of these. A fourth row would be centred at -156 and run
// into the award line at -164.
constexpr Benefit kBenefits[] = {
    {"gift", "Swap free gifts with friends every day"},
    {"wheel_icon", "Every friend adds to your daily bonus"},
    {"avatar", "Play under your own name and picture"},
};

// A burst of light for a picture to stand in.
Object& AddSpotlight(Object& panel, float y) {
  Object& spot = AddObject(panel, "Spotlight", At(0, y, 140, 140));
  // The rays are 240 wide in a spot of 140, so they spill 50 over each side. Standing first among
  // the panel's children keeps them behind the rest, even when the spot is added late.
  spot.SetAsFirstSibling();
  AddRays(spot, At(0, 0, 240, 240));
  theme::Sparkle(spot, At(92, 40));
  return spot;
}

// Makes the template for one friend. The name and detail are empty here, and an empty detail makes
// DressRow centre the name on a single line.
void BuildFriendRow(Object& root) {
  auto& cell = root.Add<FriendCell>();
  cell.backgroundImage = DressRow(cell, "avatar", "", "", kRowButtonRoom);
  cell.sendButton =
      AddRowButton(root, "SendGift", "SEND GIFT", Hue::Violet).OnPress(cell, &FriendCell::OnClickSend);
  // "Sent" is faded already, and can be read only on a dark face that is not dimmed as well.
  cell.sendButton->look.disabledTint = Color::White();
}

void BuildWinnerRow(Object& root) {
  // The crown reaches from 19 to 73 in from the right edge, so keeping 90 free stops a long name
  // short of it.
  DressRow(root.Add<JackpotWinnerCell>(), "avatar", "A lucky player", "Hit a royal flush", 90);
  theme::Icon(root, "crown", At(-46, 0, 54, 54).From(kRight));
}

// The login and the invitation share one place, as only one is ever offered.
Object& AddLoginOrInvite(PeopleDialog& dialog, Object& panel, const Placement& place) {
  // Both buttons fill one holder, so a caller can move the pair by placing the returned object, as
  // the friends dialog does. Keep the width when moving it: the login button's size is fixed from
  // `place` here, and only the invitation stretches with the holder.
  Object& join = AddObject(panel, "Join", place);
  dialog.loginButton = theme::MainButton(join, "Login", "LOG IN", At(0, 0, place.size.x, place.size.y))
                           .OnPress(dialog, &PeopleDialog::OnLoginClick);
  dialog.inviteButton = theme::TextButton(join, "Invite", "INVITE FRIENDS", Fill(), Hue::Blue)
                            .OnPress(dialog, &PeopleDialog::OnInviteClick);
  Place(theme::LabelOf(*dialog.loginButton).object(), Fill(8));  // It may be given two lines.
  return join;
}

}  // namespace

void BuildFacebookLoginDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "PLAY WITH FRIENDS", {600, 620});
  auto& dialog = root.Add<FacebookLoginDialog>();
  theme::Icon(AddSpotlight(panel, 170), "friends", Fill());

  // The rows are centred at 48, -20 and -88. Each is 60 high and the step is 68, which leaves a
  // gap of 8.
  float y = 48;
  for (const Benefit& benefit : kBenefits) {
    Object& row = theme::Well(panel, "Benefit", At(0, y, 520, 60));
    theme::Icon(row, benefit.art, At(36, 0, 42, 42).From(kLeft));
    theme::Text(row, "Text", benefit.text, 25, Fill(72, 8, 14, 8), Align::Left);
    y -= 68;
  }
  // The bonus is counted in hundredths of a dollar, so a value of 50000 would be written as $500.
  const std::string award =
      fmt::format("GET ${} FOR YOUR FIRST LOGIN", AppSpecificConstants::FirstTimeLoginBonus / 100);
  dialog.awardLine = theme::Title(panel, "AwardLine", award, 27, At(0, -164, 520, 40)).object();
  theme::Sheen(LogsIn(theme::MainButton(panel, "Login", "LOG IN", theme::AtFoot())).object());
  theme::CloseButton(panel);
}

void BuildFacebookLoginCompleteDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "YOU'RE IN!", {580, 520});
  auto& dialog = root.Add<FacebookLoginCompleteDialog>();
  // The spot is 140 across and the margin is 6, so the picture comes out 128 across and the rays
  // show all round it.
  AddAvatar(AddSpotlight(panel, 116), Fill(6));
  ShowsDisplayName(theme::Title(panel, "PlayerName", "", 38, At(0, 10, 480, 48)));
  theme::Paragraph(panel, "Note",
                   "You can now swap gifts with your friends. Look for the gift box in the lobby.", 25,
                   At(0, -56, 470, 72));

  Button& gifts = theme::MainButton(panel, "SeeGifts", "SEE GIFTS", At(0, 112, 280, 68).From(kBottom));
  // Closing first spares the screen a second layer of dimming.
  gifts.OnPress(dialog, &DialogContent::CloseOwnDialog)
      .OnPress(gifts.object().Add<GiftsLoginSuccessButton>(), &GiftsLoginSuccessButton::OnClick);
  theme::LinkButton(panel, "Like", "Visit our page", At(0, 42).From(kBottom))
      .object()
      .Add<FacebookLikeButton>();
  theme::CloseButton(panel);
}

void BuildFriendsDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "FRIENDS", {660, 660});
  auto& dialog = root.Add<FriendsDialog>();
  dialog.friendCellTemplate = Template("FriendRow", BuildFriendRow);

  // Keeps 66 free at the top for the heading and 114 at the foot for the buttons, so 480 of the
  // panel's 660 is left for the list.
  Object& body = AddListArea(panel, "Body", 66, 114);
  ScrollView& list = AddPeopleList(body, "FriendList", Fill());
  dialog.contentArea = list.content;
  Object& notice =
      AddNotice(body, "NoFriends", "friends", "No friends here yet",
                "Friends who play appear here, and each can have a free gift from you every day.");

  // Starts in the middle, as if there were no rows. The watcher below moves it aside once there
  // are some.
  Object& join = AddLoginOrInvite(dialog, panel, theme::AtFoot(0, 298));
  dialog.giftAllButton = theme::MainButton(panel, "GiftAll", "GIFT ALL", theme::AtFoot(157, 298))
                             .OnPress(dialog, &FriendsDialog::OnGiftAllClick);
  // With rows, the two buttons stand side by side: each is 298 wide and centred 157 from the
  // middle, which leaves 16 between them. Without rows there is nobody to give to, so GIFT ALL
  // goes and the login button turns green in the middle as the main thing to press. The invitation
  // stays blue in both cases. The function holds references to parts of this dialog, so the
  // watcher has to live inside it too.
  panel.Add<RowWatcher>(list, [&notice, &join, &dialog](bool hasRows) {
    notice.SetActive(!hasRows);
    dialog.giftAllButton->object().SetActive(hasRows);
    dialog.loginButton->object().Get<Image>()->sprite = theme::Face(hasRows ? Hue::Blue : Hue::Green);
    Place(join, theme::AtFoot(hasRows ? -157 : 0, 298));
  });
  theme::CloseButton(panel);
}

void BuildJackpotWinnersDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "JACKPOT WINNERS", {660, 660});
  auto& dialog = root.Add<JackpotWinnersDialog>();
  dialog.cellTemplate = Template("WinnerRow", BuildWinnerRow);

  theme::Paragraph(
      panel, "HowToJoin",
      "To join them, hit a royal flush on one of the extra hands of multi-hand poker, at five coins a hand.",
      23, At(0, -96, 540, 62).From(kTop));
  // The text above is centred 96 down and 62 high, so it ends at 127, and the area starts at 136.
  // Below, the note reaches up to 135 from the bottom, and the area stops at 142.
  Object& body = AddListArea(panel, "Body", 136, 142);
  ScrollView& list = AddPeopleList(body, "WinnerList", Fill());
  dialog.contentArea = list.content;
  Object& notice = AddNotice(body, "NoWinners", "crown", "Looking for winners...", "");
  notice.transform.anchoredPosition.y = -32;  // It has no small print.
  // The dialog writes its status into the notice's heading, so the status disappears with the
  // notice once there are rows. The name has to match the one AddNotice gives that label.
  dialog.statusLabel = notice.FindChild("Heading")->Get<Label>();
  body.Add<RowWatcher>(list, [&notice](bool hasRows) { notice.SetActive(!hasRows); });

  theme::Caption(panel, "TestNote", "This is a test leaderboard, kept on this device.", 21,
                 At(0, 120, 560, 30).From(kBottom));
  AddLoginOrInvite(dialog, panel, theme::AtFoot());
  theme::CloseButton(panel);
}

void BuildAddFriendDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "ADD A FRIEND", {580, 450});
  auto& dialog = root.Add<AddFriendDialog>();
  theme::Emblem(panel, Art{"friends"});
  theme::Caption(panel, "Note", "Finding players by name is not available.", 24, At(0, 30, 500, 36));
  dialog.usernameField = theme::Field(panel, "Username", "Username", At(0, -30, 480, 56));
  // Empty until the dialog has something to report, and already in the alert colour.
  dialog.statusLabel = theme::Text(panel, "Status", "", 23, At(0, -92, 480, 34));
  dialog.statusLabel->color = theme::kAlert;
  // Two buttons of 232, centred 124 from the middle, leave 16 between them. Only the other one is
  // kept in a field of the dialog.
  theme::TextButton(panel, "Follow", "FOLLOW", theme::AtFoot(-124, 232))
      .OnPress(dialog, &AddFriendDialog::OnFollowUser);
  dialog.sendButton = theme::MainButton(panel, "Find", "FIND", theme::AtFoot(124, 232))
                          .OnPress(dialog, &AddFriendDialog::OnFindUser);
  theme::CloseButton(panel);
}

void BuildPlayerAvatarDialog(Object& root) {
  Object& panel = theme::DialogPanel(root, "YOUR PICTURE", {560, 460});
  auto& dialog = root.Add<PlayerAvatarDialog>();
  AddAvatar(AddSpotlight(panel, 84), Fill(6));
  theme::Paragraph(panel, "Note",
                   "Your picture comes from the social network. There are no others to choose from.", 25,
                   At(0, -54, 460, 76));
  theme::OkButton(panel).OnPress(dialog, &PlayerAvatarDialog::OnSelectAvatar);
  theme::CloseButton(panel);
}

}  // namespace Dervanto
