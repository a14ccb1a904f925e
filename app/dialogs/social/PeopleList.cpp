#include "app/dialogs/social/PeopleList.h"

#include <algorithm>

namespace Dervanto {

ScrollView& AddPeopleList(Object& parent, std::string name, const Where& where) {
  ScrollView& list = theme::List(parent, std::move(name), kPersonRow, where, {0, 0});
  list.content->Get<GridLayout>()->padding = {};
  return list;
}

Image& DressRow(FriendRow& row, std::string art, std::string name, std::string detail, float roomAtRight) {
  Object& root = Place(row.object(), At(0, 0, kPersonRow.x, kPersonRow.y));
  const Placement card = Fill(0, 4, 0, 4);
  Image& fill = theme::Picture(root, "Card", Box{.radius = 16}, card);
  fill.color = Color::Hex(0x30207a);
  const Box edge{.top = Color::Clear(), .radius = 16, .border = theme::kOutline, .borderWidth = 1.5f};
  theme::Picture(root, "Edge", edge, card);
  row.friendImage = theme::Picture(root, "Picture", Art{std::move(art)}, At(42, 0, 58, 58).From(kLeft));

  const bool twoLines = !detail.empty();
  const Placement line = twoLines ? Fill(84, 10, roomAtRight, 38) : Fill(84, 20, roomAtRight, 20);
  row.friendName = theme::Text(root, "Name", std::move(name), 26, line, Align::Left);
  if (twoLines)
    theme::Caption(root, "Detail", std::move(detail), 19, Fill(84, 42, roomAtRight, 12), Align::Left);
  return fill;
}

Button& AddRowButton(Object& row, std::string name, std::string text, theme::Hue hue, float inset) {
  return theme::TextButton(row, std::move(name), std::move(text), At(-80 - inset, 1, 136, 50).From(kRight),
                           hue);
}

Object& AddNotice(Object& parent, std::string name, std::string art, std::string heading,
                  std::string detail) {
  Object& notice = AddObject(parent, std::move(name), At(0, 0, 560, 260));
  theme::Icon(notice, std::move(art), At(0, 64, 116, 116));
  theme::Text(notice, "Heading", std::move(heading), 30, At(0, -24, 540, 40)).color = theme::kGold;
  theme::Paragraph(notice, "Detail", std::move(detail), 23, At(0, -80, 480, 64)).color = theme::kMuted;
  return notice;
}

void RowWatcher::Arrange() {
  const bool hasRows = std::ranges::any_of(content_->Children(), &Object::activeSelf);
  if (hasRows_ == hasRows) return;
  hasRows_ = hasRows;
  apply_(hasRows);
}

}  // namespace Dervanto
