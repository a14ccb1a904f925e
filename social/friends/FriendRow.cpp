/*
 * Gives the lists of people their common parts: finding a friend's picture, reading the friends,
 * and switching a button between available and spent. Pictures come from the manager's cache at
 * once or from a fetch that ends later, when the row may no longer exist.
 */
#include "social/friends/FriendRow.h"

#include <fmt/ranges.h>

#include "framework/ui/OptionalFields.h"
#include "platform/engine/Text.h"
#include "social/network/FacebookManager.h"

namespace Dervanto {

void FriendRow::SetFriendName(const std::string& name) { ShowText(friendName, name); }

void FriendRow::SetFriendImage(const Sprite& picture) {
  if (friendImage) friendImage->sprite = picture;
}

bool FriendRow::ShowPictureOf(const std::string& friendId, Fetched fetched) {
  const Handle<FacebookManager> network = FacebookManager::Instance();
  if (!network) return false;
  if (network->FriendImages.contains(friendId)) {
    SetFriendImage(network->FriendImages.at(friendId));
    return true;
  }
  // The callback owns a copy of the id and holds the row by handle, so a picture that arrives
  // after the row has gone can still be cached. If two rows fetch the same friend at once,
  // try_emplace keeps the first picture to arrive.
  network->LoadFriendImgFromID(friendId, [=, row = Handle<FriendRow>(this)](const Sprite& picture) {
    if (fetched == Fetched::AddToCache) network->FriendImages.try_emplace(friendId, picture);
    if (row) row->SetFriendImage(picture);
  });
  return false;
}

std::vector<GraphRecord> KnownFriends() {
  const FacebookManager* network = FacebookManager::Instance();
  return network ? network->Friends : std::vector<GraphRecord>();
}

std::string AnnounceFriendRow(const GraphRecord& record) {
  std::string id = FacebookManager::GetDataValueForKey(record, "id");
  LogInfo("Create a gift cell for this friend {}", Loggable(id));
  return id;
}

void MarkSpent(Button& button) {
  button.interactable = false;
  // Only the alpha changes, so the label keeps its colour for MarkAvailable.
  if (Label* label = button.object().GetInChildren<Label>()) label->color.a = 0.4f;
}

void MarkSent(Button& button, std::string text) {
  MarkSpent(button);
  ShowText(button.object().GetInChildren<Label>(), std::move(text));
}

void MarkAvailable(Button& button) {
  button.interactable = true;
  if (Label* label = button.object().GetInChildren<Label>()) label->color.a = 1;
}

// The ids 12 and 34 give "12,34", and an empty list gives an empty text.
std::string JoinIds(const std::vector<std::string>& ids) { return fmt::format("{}", fmt::join(ids, ",")); }

}  // namespace Dervanto
