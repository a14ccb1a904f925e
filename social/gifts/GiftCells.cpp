/*
 * Turns clicks on the rows of the gift dialogs into calls on the gift manager, the network manager
 * or the open sending dialog, using the ids that were set on the row.
 */
#include "social/gifts/GiftCells.h"

#include "framework/ui/OptionalFields.h"
#include "social/gifts/GiftManager.h"
#include "social/gifts/SendDialogs.h"
#include "social/network/FacebookManager.h"

namespace Dervanto {

void SendGiftCell::OnClickSend() { GiftManager::SendGift(facebookId); }

void RequestGiftCell::OnClickSend() {
  if (FacebookManager* network = FacebookManager::Instance()) network->SendHelpRequest(facebookId);
}

void SendInviteCell::OnClickCheckbox() {
  if (auto* dialog = FindByType<SendGiftsDialog>()) dialog->OnEnableDisableInviteCell();
}

void SendHelpCell::SetFriendName(const std::string& name) {
  // "Ann Lee" becomes "Ann could use some chips". A name without a space is used whole, as substr
  // stops at its end.
  FriendRow::SetFriendName(name.substr(0, name.find(' ')) + " could use some chips");
}

// Without callbacks the row hears nothing of the outcome, and `answered` is not changed here.
void SendHelpCell::OnClickSend() { GiftManager::AnswerHelp(requestId, fromId, {}, {}); }

void ReceiveGiftCell::SetAmountText(std::string text) { ShowText(amountText, std::move(text)); }

void ReceiveGiftCell::SetFriendImage(const Sprite& picture) {
  LogInfo("try to set the update friend image");
  FriendRow::SetFriendImage(picture);
}

}  // namespace Dervanto
