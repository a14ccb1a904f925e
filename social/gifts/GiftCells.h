// The rows of the gift dialogs.
#pragma once

#include <cstdint>

#include "social/friends/FriendRow.h"

namespace Dervanto {

// A friend who can be ticked.
class SelectableRow : public FriendRow {
 public:
  Handle<Toggle> checkbox;

  void Select(bool isOn) { checkbox->SetOn(isOn); }
};

class SendGiftCell : public SelectableRow {
 public:
  void OnClickSend();
  void OnClickCheckbox() {}
};

class RequestGiftCell : public SelectableRow {
 public:
  void OnClickSend();
  void OnClickCheckbox() {}
};

// A suggested friend. The network suggests none, so only a template can hold one.
class SendInviteCell : public SelectableRow {
 public:
  void OnClickCheckbox();
};

// A friend's call for help.
class SendHelpCell : public FriendRow {
 public:
  std::string requestId;
  std::string fromId;
  bool answered = false;  // The row stays, so that the list does not move under the player's finger.

  void SetFriendName(const std::string& name) override;
  void SetRequestId(std::string id) { requestId = std::move(id); }
  void SetFromId(std::string id) { fromId = std::move(id); }
  // Answers with a gift, within the day's limit for that friend.
  void OnClickSend();
};

// A gift that waits. Both ids are kDefaultGiftId for the default gift.
class ReceiveGiftCell : public FriendRow {
 public:
  Handle<Label> amountText;
  std::int64_t amount = 0;
  bool collected = false;  // The row stays, so that the list does not move under the player's finger.

  void SetAmount(std::int64_t coins) { amount = coins; }
  void SetAmountText(std::string text);
  void SetFriendImage(const Sprite& picture) override;
  void SetGiftId(std::string id) { giftId = std::move(id); }
  void SetFromId(std::string id) { fromId = std::move(id); }
  const std::string& GetGiftId() const { return giftId; }
  const std::string& GetFromId() const { return fromId; }

 private:
  std::string giftId;
  std::string fromId;
};

}  // namespace Dervanto
