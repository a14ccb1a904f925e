// What the lists of friends, gifts and winners share.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Dervanto.h"
#include "platform/engine/Template.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphics.h"
#include "social/network/GraphRecords.h"

namespace Dervanto {

// Base of the rows that show a person.
class FriendRow : public Component {
 public:
  enum class Fetched { AddToCache, ShowOnly };

  std::string facebookId;
  Handle<Image> friendImage;
  Handle<Label> friendName;

  virtual void SetFriendName(const std::string& name);
  virtual void SetFriendImage(const Sprite& picture);
  // From the social network manager's cache, or else once it has been fetched. True in the first case.
  bool ShowPictureOf(const std::string& friendId, Fetched fetched = Fetched::AddToCache);
};

// A new row at the end of a list. Throws unless the template carries a Row.
template <class Row>
Row& AddRow(const Template& design, Object& list) {
  return *Handle<Row>(design.Instantiate(list).Get<Row>());
}

// The social network manager's friends, as they are now.
std::vector<GraphRecord> KnownFriends();

// Logs that the friend gets a row, and gives the id.
std::string AnnounceFriendRow(const GraphRecord& record);

// Disables a button and fades its text.
void MarkSpent(Button& button);
// The same, with a text that says what was done.
void MarkSent(Button& button, std::string text = "Sent");
// Undoes MarkSpent.
void MarkAvailable(Button& button);

// One recipient text for a request to them all.
std::string JoinIds(const std::vector<std::string>& ids);

}  // namespace Dervanto
