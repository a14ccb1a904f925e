// The dialogs that send coins to friends and ask friends for coins. Each lists, once, the friends who have
// not been sent that kind of request in the last day, and stays open after sending.
#pragma once

#include "framework/ui/PSDialog.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "social/gifts/GiftCells.h"

namespace Dervanto {

class FriendPickerDialog : public DialogContent {
 public:
  Handle<Object> playingFriends;  // Holds the rows.
  Handle<ScrollView> playingFriendsScrollView;
  Handle<Object> noFriendsGroup;
  Template SendGiftCellTemplate;

 protected:
  // Gives the rows. `skipped` is logged for each friend who is not eligible.
  std::vector<SelectableRow*> ListFriends(bool (*isEligible)(const std::string&), const char* skipped);
  bool HasRows() const { return playingFriends->ChildCount() > 0; }
};

class SendGiftsDialog : public FriendPickerDialog {
 public:
  Handle<Toggle> sendToAllToggle;
  Handle<Toggle> suggestedFriendsToggle;
  Handle<Toggle> playingFriendsToggle;
  Handle<Object> suggestedFriends;
  Handle<ScrollView> suggestedFriendsScrollView;  // May be none.
  Handle<Button> sendGiftsButton;
  Handle<Button> sendInvitesButton;
  Handle<TextField> searchField;  // May be none. It filters nothing.

  void OnToggleFriends();
  void OnSelectAll();
  void OnClearSearch();
  // Each allows its send button exactly while a row is ticked.
  void OnEnableDisableGiftCell();
  void OnEnableDisableInviteCell();
  void OnSend();
  void SendAllGifts();
  // Shares the game's store link.
  void SendAllInvites();
  void UpdateCellDisplay();
  void OnEntry() {}
  void OnInviteMore() {}

 private:
  void Start() override;
  void ResetButtons();
};

class RequestGiftsDialog : public FriendPickerDialog {
 public:
  Handle<Button> sendToAllButton;
  Handle<Button> sendToNoneButton;
  Handle<Button> sendButton;

  void OnSelectAll();
  void OnSelectNone();
  void OnEnableDisableGiftCell();
  void OnSend() { SendAllGifts(); }
  // Asks the ticked friends, if there are any.
  void SendAllGifts();
  void UpdateCellDisplay();

 private:
  void Start() override;
  void OnFriendSelected(const std::string& friendId);
  // Offers "none" when all are ticked, and otherwise "all".
  void OfferSelection();
};

}  // namespace Dervanto
