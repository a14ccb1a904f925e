/*
 * Fills the friend pickers for sending gifts and for asking for help, and passes the ticked
 * friends on. Both dialogs build their rows in Start through ListFriends, which takes the
 * eligibility test as a parameter. No separate selection is kept: the checkboxes are the state,
 * and TickedIds reads them whenever a button has to be updated or a request sent. Gifts go through
 * GiftManager, help requests and the shared link through FacebookManager.
 */
#include "social/gifts/SendDialogs.h"

#include "framework/ui/OptionalFields.h"
#include "platform/engine/Text.h"
#include "social/gifts/GiftManager.h"
#include "social/network/FacebookManager.h"

namespace Dervanto {
namespace {

// Searches hidden rows too, so a list can be read or changed while its tab is not showing. The
// handle must not be none.
std::vector<SelectableRow*> RowsOf(const Handle<Object>& list) {
  return list->GetAllInChildren<SelectableRow>(Object::Search::All);
}

void SelectRows(const Handle<Object>& list, bool on) {
  for (SelectableRow* row : RowsOf(list)) row->Select(on);
}

std::vector<std::string> TickedIds(const Handle<Object>& list) {
  std::vector<std::string> ids;
  for (const SelectableRow* row : RowsOf(list)) {
    if (row->checkbox->isOn()) ids.push_back(row->facebookId);
  }
  return ids;
}

}  // namespace

// Rows are added to whatever the list already holds, and the returned vector covers the whole
// list. That is why this is called once, from Start.
std::vector<SelectableRow*> FriendPickerDialog::ListFriends(bool (*isEligible)(const std::string&),
                                                            const char* skipped) {
  const std::vector<GraphRecord> friends = KnownFriends();
  for (const GraphRecord& record : friends) {
    if (!isEligible(FacebookManager::GetDataValueForKey(record, "id"))) {
      LogInfo("{}", skipped);
      continue;
    }
    auto& row = AddRow<SelectableRow>(SendGiftCellTemplate, *playingFriends);
    row.facebookId = AnnounceFriendRow(record);
    row.SetFriendName(FacebookManager::GetDataValueForKey(record, "name"));
    row.ShowPictureOf(row.facebookId);
  }
  // Friends who were skipped count as well: 2 known friends leave scrolling off, 3 turn it on.
  playingFriendsScrollView->vertical = friends.size() > 2;
  return RowsOf(playingFriends);
}

void SendGiftsDialog::Start() {
  if (!KnownFriends().empty()) {
    ListFriends(GiftManager::EligibleToSendGift, "We already send a gift in this time period");
    // Has to follow ListFriends, because HasRows counts the rows that exist by then.
    UpdateCellDisplay();
    ShowControl(sendGiftsButton, true);
    ShowControl(sendInvitesButton, true);
  }
  ResetButtons();
}

void SendGiftsDialog::ResetButtons() {
  sendGiftsButton->interactable = false;
  // Inviting shares a link and needs no ticked friend, so this button starts enabled while the
  // gift button waits for a tick.
  sendInvitesButton->interactable = true;
}

void SendGiftsDialog::UpdateCellDisplay() { ShowObject(noFriendsGroup, !HasRows()); }

void SendGiftsDialog::OnToggleFriends() {
  const bool playing = playingFriendsToggle->isOn();
  ShowObject(playingFriends, playing);
  ShowControl(sendGiftsButton, playing);
  ShowObject(suggestedFriends, !playing);
  ShowControl(sendInvitesButton, !playing);
  ShowObject(noFriendsGroup, playing && !HasRows());

  // The toggle is cleared without notifying, and OnSelectAll is then called directly. It reads the
  // cleared toggle and unticks the list that has just been shown. ResetButtons comes last so that
  // its button states stand.
  sendToAllToggle->SetOnWithoutNotify(false);
  OnSelectAll();
  ResetButtons();
}

void SendGiftsDialog::OnSelectAll() {
  const bool on = sendToAllToggle->isOn();
  LogInfo("OnSelectAll: {}", FormatBool(on));
  // Only the list of the current tab is changed; ticks in the other one stay.
  SelectRows(playingFriendsToggle->isOn() ? playingFriends : suggestedFriends, on);
}

void SendGiftsDialog::OnClearSearch() {
  if (searchField) searchField->SetText("");
}

void SendGiftsDialog::OnEnableDisableGiftCell() {
  sendGiftsButton->interactable = !TickedIds(playingFriends).empty();
}

void SendGiftsDialog::OnEnableDisableInviteCell() {
  sendInvitesButton->interactable = !TickedIds(suggestedFriends).empty();
}

void SendGiftsDialog::OnSend() { playingFriendsToggle->isOn() ? SendAllGifts() : SendAllInvites(); }

void SendGiftsDialog::SendAllGifts() { GiftManager::SendGift(JoinIds(TickedIds(playingFriends))); }

void SendGiftsDialog::SendAllInvites() {
  if (FacebookManager* network = FacebookManager::Instance()) network->SendShareLink();
}

void RequestGiftsDialog::Start() {
  if (KnownFriends().empty()) return ShowObject(noFriendsGroup, true);
  // Friends may be known and yet all be ineligible. The loop then does nothing, and
  // UpdateCellDisplay shows the no-friends group.
  for (SelectableRow* row : ListFriends(GiftManager::EligibleToSendHelpRequest,
                                        "We already send a help request in this time period")) {
    // The id is copied into the listener, so it does not depend on the row's field later.
    row->checkbox->onValueChanged.Listen(*this, [this, id = row->facebookId] { OnFriendSelected(id); });
  }
  UpdateCellDisplay();
  ShowControl(sendButton, true);
}

void RequestGiftsDialog::UpdateCellDisplay() {
  if (!playingFriends) return;
  ShowObject(noFriendsGroup, !HasRows());
  // Rows are enough to enable the button here, ticked or not. SendAllGifts sends nothing when the
  // joined ids are empty.
  sendButton->interactable = HasRows();
  ShowControl(sendToAllButton, HasRows());
  ShowControl(sendToNoneButton, false);
}

void RequestGiftsDialog::OnFriendSelected(const std::string& /*friendId*/) { OfferSelection(); }

void RequestGiftsDialog::OfferSelection() {
  // Without rows, 0 ticked would equal 0 listed and "none" would be offered. With 3 rows, 2 ticks
  // still offer "all" and the third switches to "none".
  if (!HasRows()) return;
  const bool allTicked = TickedIds(playingFriends).size() == RowsOf(playingFriends).size();
  ShowControl(sendToAllButton, !allTicked);
  ShowControl(sendToNoneButton, allTicked);
}

void RequestGiftsDialog::OnSelectAll() {
  LogInfo("OnSelectAll");
  SelectRows(playingFriends, true);
  OfferSelection();
}

void RequestGiftsDialog::OnSelectNone() {
  LogInfo("OnSelectNone");
  SelectRows(playingFriends, false);
  OfferSelection();
}

void RequestGiftsDialog::OnEnableDisableGiftCell() {
  sendButton->interactable = !TickedIds(playingFriends).empty();
}

void RequestGiftsDialog::SendAllGifts() {
  const std::string ids = JoinIds(TickedIds(playingFriends));
  FacebookManager* network = FacebookManager::Instance();
  if (network && !ids.empty()) network->SendHelpRequest(ids);
}

}  // namespace Dervanto
