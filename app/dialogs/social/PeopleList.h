// The pieces of a list of people.
#pragma once

#include "app/theme/Theme.h"
#include "social/friends/FriendRow.h"

namespace Dervanto {

// With the gap to the next row.
inline constexpr Vec2 kPersonRow{584, 80};

// The sunken area of a frame that holds a list, or the notice that it is empty. Gives its inside.
Object& AddListArea(Object& panel, std::string name, float top, float bottom);
// 604 wide, in a placement of that width or more.
ScrollView& AddPeopleList(Object& parent, std::string name, const Where& where);

// Gives a row its card, picture and name. A detail, which may be empty, goes under the name, and
// `roomAtRight` is kept free. Gives the card's fill, which is white under its tint.
Image& DressRow(FriendRow& row, std::string art, std::string name, std::string detail, float roomAtRight);
// At the right end of a row, or `inset` short of it; it needs kRowButtonRoom.
inline constexpr float kRowButtonRoom = 160;
Button& AddRowButton(Object& row, std::string name, std::string text, theme::Hue hue, float inset = 0);

// A picture over a heading and some small print, in the middle of the parent.
Object& AddNotice(Object& parent, std::string name, std::string art, std::string heading, std::string detail);

// Tells a function whether a list has rows: when it is first shown, and whenever that changes.
class RowWatcher : public Layout {
 public:
  RowWatcher(const ScrollView& list, std::function<void(bool hasRows)> apply)
      : content_(list.content), apply_(std::move(apply)) {}
  void Arrange() override;

 private:
  Handle<Object> content_;
  std::function<void(bool)> apply_;
  std::optional<bool> hasRows_;
};

}  // namespace Dervanto
