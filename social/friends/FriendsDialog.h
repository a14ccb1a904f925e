// The list of friends who play, each with a button that sends a gift.
#pragma once

#include "framework/ui/PSDialog.h"
#include "social/friends/FriendRow.h"

namespace Dervanto {

// A row whose button sends a gift, and reads "Sent" from then on whatever becomes of the request.
class GiftableRow : public FriendRow {
 public:
  Handle<Button> sendButton;

  void OnClickSend();
};

class FriendCell : public GiftableRow {
 public:
  Handle<Image> backgroundImage;

  // From 1. Even rows are black.
  void SetCellNumber(int number);
};

// Base of the dialogs that list people and offer to log in, invite and send gifts. Any button may be unset.
class PeopleDialog : public DialogContent {
 public:
  Handle<Object> contentArea;
  Handle<Button> loginButton;
  Handle<Button> inviteButton;
  Handle<Button> giftAllButton;

  void OnInviteClick();
  // The dialog closes whether or not the login succeeds.
  void OnLoginClick();
  void OnLogin();
  void OnLoginFailure() { CloseOwnDialog(); }
  // One request to every FriendCell that can still be sent to.
  void OnGiftAllClick();

 protected:
  // Shows the invite button to a player who is logged in, and the login button to any other.
  void OfferLoginOrInvite();
  static void ReportFriendList();

 private:
  void OnSendGifts() {}
};

// Shows the friends as they were known when it opened.
class FriendsDialog : public PeopleDialog {
 public:
  Template friendCellTemplate;

  virtual void PopulateFriendTable();

 protected:
  void Start() override;
};

}  // namespace Dervanto
