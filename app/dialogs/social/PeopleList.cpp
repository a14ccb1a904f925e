/*
 * Provides the shared pieces of the people lists: a sunken area, a scroll list, the dressing of a
 * row, its button and a notice. A dialog puts a list, and often a notice, in one area and uses
 * AddRowButton and DressRow in its row templates. RowWatcher links them by checking the list
 * during layout and reporting when it gains its first row or loses its last.
 */
#include "app/dialogs/social/PeopleList.h"

#include <algorithm>

namespace Dervanto {

Object& AddListArea(Object& panel, std::string name, float top, float bottom) {
  return AddObject(theme::Well(panel, std::move(name), Fill(24, top, 24, bottom)), "Inside",
                   Fill(2, 3, 2, 3));
}

ScrollView& AddPeopleList(Object& parent, std::string name, const Where& where) {
  ScrollView& list = theme::List(parent, std::move(name), kPersonRow, where, {0, 0});
  // Rows touch, with no spacing or padding, because the gap is inside them: the card leaves 4 free
  // above and below, so cards of 72 stand 8 apart.
  list.content->Get<GridLayout>()->padding = {};
  return list;
}

Image& DressRow(FriendRow& row, std::string art, std::string name, std::string detail, float roomAtRight) {
  Object& root = Place(row.object(), At(0, 0, kPersonRow.x, kPersonRow.y));
  const Placement card = Fill(0, 4, 0, 4);
  Image& fill = theme::Picture(root, "Card", Box{.radius = 16}, card);
  fill.color = Color::Hex(0x24166a);
  // Its tinge keeps a row with a black fill from looking like a hole.
  const Box edge{.top = theme::kOutline.WithAlpha(0.34f),
                 .bottom = theme::kOutline.WithAlpha(0.16f),
                 .radius = 16,
                 .border = theme::kOutline,
                 .borderWidth = 1.5f};
  theme::Picture(root, "Edge", edge, card);
  row.friendImage = theme::Picture(root, "Picture", Art{std::move(art)}, At(42, 0, 58, 58).From(kLeft));

  const bool twoLines = !detail.empty();
  // With a detail, the name takes 10 to 42 of the row's 80 and the detail 42 to 68. Alone, the
  // name takes 20 to 60, in the middle.
  const Placement line = twoLines ? Fill(84, 10, roomAtRight, 38) : Fill(84, 20, roomAtRight, 20);
  row.friendName = theme::Text(root, "Name", std::move(name), 26, line, Align::Left);
  if (twoLines)
    theme::Caption(root, "Detail", std::move(detail), 19, Fill(84, 42, roomAtRight, 12), Align::Left);
  return fill;
}

Button& AddRowButton(Object& row, std::string name, std::string text, theme::Hue hue, float inset) {
  // With no inset the button takes 12 to 148 from the right edge, within the 160 of
  // kRowButtonRoom.
  return theme::TextButton(row, std::move(name), std::move(text), At(-80 - inset, 1, 136, 50).From(kRight),
                           hue);
}

Object& AddNotice(Object& parent, std::string name, std::string art, std::string heading,
                  std::string detail) {
  Object& notice = AddObject(parent, std::move(name), At(0, 0, 560, 260));
  theme::Glow(notice, At(0, 64, 380, 230));
  theme::Icon(notice, std::move(art), At(0, 64, 116, 116));
  theme::Title(notice, "Heading", std::move(heading), 31, At(0, -24, 540, 40));
  theme::Paragraph(notice, "Detail", std::move(detail), 23, At(0, -80, 480, 64)).color = theme::kMuted;
  return notice;
}

void RowWatcher::Arrange() {
  // Hidden children don't count, so a list whose rows are all switched off is reported as empty.
  const bool hasRows = std::ranges::any_of(content_->Children(), &Object::activeSelf);
  // hasRows_ starts empty and so differs from both answers, which makes the first pass report even
  // an empty list.
  if (hasRows_ == hasRows) return;
  hasRows_ = hasRows;
  apply_(hasRows);
}

}  // namespace Dervanto
