/*
 * Fills a dialog with one row per known friend and sends gifts to one or to all of them. Start
 * sets the buttons by login state and then builds the rows. From there a row's send button holds
 * its state: a disabled one means that the friend has been dealt with, and both the single and the
 * joint send disable it.
 */
#include "social/friends/FriendsDialog.h"

#include "Plugins/Ventrik/Ventrik.h"
#include "framework/ui/OptionalFields.h"
#include "platform/engine/Text.h"
#include "social/gifts/GiftManager.h"
#include "social/network/FacebookManager.h"

namespace Dervanto {

void GiftableRow::OnClickSend() {
  if (sendButton) MarkSent(*sendButton);
  GiftManager::SendGift(facebookId);
}

void FriendCell::SetCellNumber(int number) {
  // Only even rows are painted; odd ones keep the template's colour.
  if (number % 2 == 0 && backgroundImage) backgroundImage->color = Color::Black();
}

void PeopleDialog::OnInviteClick() {
  Ventrik::LogFriendInviteClick("friends_dialog");
  if (FacebookManager* network = FacebookManager::Instance()) network->SendAppInvites();
}

void PeopleDialog::OnLoginClick() {
  Ventrik::LogLoginImpression(UserLoginMethod::Facebook);
  if (FacebookManager* network = FacebookManager::Instance()) {
    network->LogIn(Guard([this] { OnLogin(); }), Guard([this] { OnLoginFailure(); }));
  }
}

void PeopleDialog::OnLogin() {
  Ventrik::LogLoginComplete(UserLoginMethod::Facebook);
  CloseOwnDialog();
}

void PeopleDialog::OnGiftAllClick() {
  std::vector<std::string> ids;
  for (FriendCell* cell : contentArea->GetAllInChildren<FriendCell>()) {
    // Skips friends already sent to, because MarkSent disables the button. With rows 7, 8 and 9,
    // of which 8 is sent, the request goes to "7,9".
    if (!cell->sendButton || !cell->sendButton->interactable) continue;
    ids.push_back(cell->facebookId);
    MarkSent(*cell->sendButton);
  }
  if (FacebookManager* network = FacebookManager::Instance()) {
    network->SendGiftRequest(JoinIds(ids), Guard([this] { OnSendGifts(); }));
  }
  if (giftAllButton) MarkSpent(*giftAllButton);
}

void PeopleDialog::ReportFriendList() {
  Ventrik::LogFriendListImpression(static_cast<int>(KnownFriends().size()), FacebookManager::IsLoggedIn());
}

void PeopleDialog::OfferLoginOrInvite() {
  const bool loggedIn = FacebookManager::IsLoggedIn();
  ShowControl(inviteButton, loggedIn);
  ShowControl(loginButton, !loggedIn);
}

void FriendsDialog::Start() {
  if (loginButton) ShowText(loginButton->object().GetInChildren<Label>(), "LOGIN TO \nADD FRIENDS");
  OfferLoginOrInvite();
  PopulateFriendTable();
}

void FriendsDialog::PopulateFriendTable() {
  int number = 0;
  for (const GraphRecord& record : KnownFriends()) {
    const std::string id = AnnounceFriendRow(record);
    auto& cell = AddRow<FriendCell>(friendCellTemplate, *contentArea);
    cell.facebookId = id;
    cell.SetFriendName(FacebookManager::GetDataValueForKey(record, "first_name"));
    // Raised before use, so the first row is 1 and the second is the first black one.
    cell.SetCellNumber(++number);
    // False means that the picture is still being fetched and will reach the row later. With
    // ShowOnly it is not cached, so this dialog fetches it again next time unless something else
    // has cached it.
    if (cell.ShowPictureOf(id, FriendRow::Fetched::ShowOnly)) {
      LogInfo("Found Friend Image in Cache for FacebookID {}", Loggable(id));
    }
    // Looks the same as a gift just sent, and keeps OnGiftAllClick from picking this row.
    if (cell.sendButton && !GiftManager::EligibleToSendGift(id)) MarkSent(*cell.sendButton);
  }
  ReportFriendList();
}

}  // namespace Dervanto
