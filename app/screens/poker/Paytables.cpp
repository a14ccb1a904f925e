/*
 * Builds the pay table in one of two forms and returns it as the common VideoPokerPaytableView, so
 * that the caller need not know which it got. A single hand gets a grid with a box for the names
 * and one for each number of coins. More hands get two lists whose rows also count the wins. Lines
 * and rows are handed over as templates, and the views hold references to the parts that they
 * fill.
 */
#include "app/screens/poker/Paytables.h"

#include "app/theme/Theme.h"
#include "games/videopoker/views/MultihandPaytableView.h"
#include "games/videopoker/views/SingleHandPaytableView.h"

namespace Dervanto {
namespace {

// The parent's height, between two fractions of its width.
constexpr Placement Column(float left, float right, Vec2 margin = {}) {
  // The anchors stretch with the parent, and a negative size trims it: a margin of 1.5 takes 3 off
  // the width, half on each side.
  return {.anchorMin = {left, 0}, .anchorMax = {right, 1}, .size = margin * -2};
}

void BuildLine(Object& root) {
  auto& label = root.Add<Label>();
  label.style.size = 27;
}

SingleHandPaytableView& AddGrid(Object& felt, const TableLayout& layout) {
  constexpr float kNamesShare = 0.335f;
  // The coin columns share what the names leave. With five coins each gets 0.133 of the width, so
  // the box at j = 2 runs from 0.601 to 0.734.
  constexpr float kCoinShare = (1 - kNamesShare) / kMaxCoins;
  const Box frame{.top = Color::Hex(0xffe68a), .bottom = Color::Hex(0xe59a1c), .radius = 12, .shadow = 4};
  Object& root = theme::Picture(felt, "Paytable", frame, layout.paytable).object();
  // The inset leaves the gold frame visible as a rim, and the boxes' side margins let it through
  // as lines between the columns.
  Object& grid = AddObject(root, "Grid", Fill(2.5f, 4, 2.5f, 4));
  const auto addBox = [&grid](std::string name, float left, float right) -> Image& {
    return theme::Picture(grid, std::move(name), Box{.radius = 8}, Column(left, right, {1.5f, 0}));
  };

  auto& view = root.Add<SingleHandPaytableView>();
  view.paytableLineLabel = Template("PaytableLine", BuildLine);
  view.payoutTitleBox = addBox("PayoutTitleBox", 0, kNamesShare);
  for (int j = 0; j < kMaxCoins; ++j) {
    const float left = kNamesShare + kCoinShare * static_cast<float>(j);
    view.payBoxes[j] = addBox(fmt::format("PayBox{}", j), left, left + kCoinShare);
  }
  const Box band{
      .top = Color::White().WithAlpha(0.2f), .radius = 6, .border = Color::White(), .borderWidth = 1.5f};
  // Added after the boxes so that it lies over them. It is anchored to both sides and follows the
  // grid's width, less 3.
  view.winMarker =
      theme::Picture(grid, "WinMarker", band, Placement{kLeft, kRight, kCenter, {}, {-3, 20}}).object();
  return view;
}

void BuildRow(Object& root) {
  root.Add<Image>(Box{.radius = 7});
  // Set in by 6 at the left and 1 elsewhere, so the row's own image stays bright as a stripe and a
  // thin edge.
  theme::Picture(root, "Shade", Box{.top = theme::kNight.WithAlpha(0.76f), .radius = 5}, Fill(6, 1, 1, 1));
  const Box lit{
      .top = Color::White().WithAlpha(0.18f), .radius = 7, .border = Color::White(), .borderWidth = 1.5f};

  auto& item = root.Add<MultihandPaytableItem>();
  // Comes after the shade and before the texts, so that it lights the row without covering the
  // words.
  item.winLook = theme::Picture(root, "Won", lit, Fill()).object();
  Object& line = AddObject(root, "Line", Fill(12, 1, 8, 1));
  // The three columns end at 0.67, 0.87 and 1 of the line, with a gap of 0.01 between them, so a
  // long name does not share space with the pay.
  item.nameLabel = theme::Text(line, "Name", "", 21, Column(0, 0.67f), Align::Left);
  item.valueLabel = theme::Text(line, "Value", "", 21, Column(0.68f, 0.87f), Align::Right);
  item.valueLabel->color = theme::kGold;
  item.countLabel = theme::Text(line, "Count", "0", 21, Column(0.88f, 1), Align::Right);
}

MultihandPaytableView& AddColumns(Object& felt, const TableLayout& layout, int hands) {
  // The root only carries the view; the layout places the two lists separately.
  Object& root = AddObject(felt, "Paytable");
  auto& view = root.Add<MultihandPaytableView>();
  view.handsPlayed = hands;
  view.leftPaytable = AddObject(root, "LeftPaytable", layout.paytable);
  view.rightPaytable = AddObject(root, "RightPaytable", layout.rightPaytable);
  view.paytableItem = Template("PaytableItem", BuildRow);
  return view;
}

}  // namespace

VideoPokerPaytableView& AddPaytable(Object& felt, const TableLayout& layout, int hands) {
  // Only exactly 1 gives the grid; every other number goes to the columns.
  if (hands == 1) return AddGrid(felt, layout);
  return AddColumns(felt, layout, hands);
}

}  // namespace Dervanto
