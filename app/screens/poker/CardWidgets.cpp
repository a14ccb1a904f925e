/*
 * Builds the cards of a video poker table at three levels: a single card view, the five slots of
 * the main hand, and the template and arrangement of the extra hands. The builders store what they
 * make in the fields of VideoPokerScene or VideoPokerHandView. The number of hands picks one of
 * three fixed styles, and the area's size then decides the grid and the zoom.
 */
#include "app/screens/poker/CardWidgets.h"

#include "app/screens/poker/CardArt.h"
#include "app/screens/poker/TableLayout.h"
#include "app/theme/Theme.h"
#include "framework/ui/StaysClear.h"

namespace Dervanto {
namespace {

// An extra hand in its own units. The more hands there are, the less of the cell goes to the win's label.
struct HandStyle {
  // The space that one hand takes in the grid. The cards, the plate and the label are all placed
  // from its centre.
  Vec2 cell;
  CardScale scale;
  Vec2 card;
  // From one card's centre to the next. The large hand spans 4 * 164 + 152 = 808 of its 868.
  float pitch;
  // Lifts the cards above the cell's centre, which frees room below for the win's label.
  float cardY;
  Placement plate;
  float plateRadius;
  Placement label;
  float textSize;
};

constexpr HandStyle kLargeHand{{868, 256}, CardScale::Full,     kCardSize, 164, 16, At(0, -96, 580, 58),
                               29,         At(0, -96, 540, 54), 45};
constexpr HandStyle kMediumHand{
    {266, 95}, CardScale::Compact, kCompactCardSize, 49, 14, At(0, -31, 224, 26), 13, At(0, -31, 210, 26),
    20};
constexpr HandStyle kSmallHand{{128, 40}, CardScale::Compact,   {23, 28.5f}, 23.6f,
                               4.5f,      At(0, 0, 122, 39.5f), 3,           At(0, -14.6f, 118, 14),
                               11};

// Up to 5 hands are large, 6 to 25 medium, and more than that small. The styles are constants, so
// a reference to one stays valid in the callbacks that keep it.
const HandStyle& StyleFor(int hands) {
  return hands <= 5 ? kLargeHand : hands <= 25 ? kMediumHand : kSmallHand;
}

void BuildHand(Object& root, const HandStyle& style) {
  Place(root, At(0, 0, style.cell.x, style.cell.y));
  auto& hand = root.Add<VideoPokerHandView>();
  for (int slot = 0; slot < kHandSize; ++slot) {
    const float x = style.pitch * static_cast<float>(slot - 2);
    hand.tableCards[slot] = AddCardView(root, At(x, style.cardY, style.card.x, style.card.y), style.scale);
  }
  hand.winBackground = theme::Picture(root, "WinBackground", Box{.radius = style.plateRadius}, style.plate);
  // The small hand's plate covers the whole cell, so it has to lie behind the cards. In the large
  // hand it stays in front, across their lower edge.
  if (style.scale == CardScale::Compact) hand.winBackground->object().SetAsFirstSibling();
  hand.winString = theme::Text(root, "WinString", "", style.textSize, style.label);
}

// Takes the number of columns that makes the hands largest. A short last row is centred.
void ArrangeHands(Object& area, Vec2 cell) {
  const int count = area.ChildCount();
  const Vec2 room = area.Size();
  const auto gridOf = [count](int columns) {
    // Rounds the rows up: 9 hands in 4 columns need 3 rows.
    return Vec2{static_cast<float>(columns), static_cast<float>((count + columns - 1) / columns)};
  };
  // Starting at 1 keeps the divisions below valid when no candidate is taken, as in an area of no
  // size.
  int columns = 1;
  float zoom = 0;
  // Nine cells of 266 by 95 in an area of 800 by 300 fit at about 0.63 in 2 columns, 1.0 in 3 and
  // 0.75 in 4, so 3 wins. On a tie the smaller number of columns stays.
  for (int candidate = 1; candidate <= count; ++candidate) {
    const Vec2 needed = gridOf(candidate) * cell;
    const float fit = std::min(room.x / needed.x, room.y / needed.y);
    if (fit > zoom) {
      zoom = fit;
      columns = candidate;
    }
  }

  const Vec2 grid = gridOf(columns);
  // The hands spread over the spare room, but only up to 1.2 times their width and 1.5 times their
  // height, so that a few hands do not drift apart.
  const Vec2 pitch{std::min(room.x / grid.x, cell.x * zoom * 1.2f),
                   std::min(room.y / grid.y, cell.y * zoom * 1.5f)};
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int inRow = std::min(columns, count - row * columns);
    // Counts in steps from the area's centre. With 8 hands in 3 columns the last row holds 2, at
    // -0.5 and 0.5, while the full rows use -1, 0 and 1.
    const Vec2 place{static_cast<float>(i % columns) - static_cast<float>(inRow - 1) / 2,
                     (grid.y - 1) / 2 - static_cast<float>(row)};
    area.Child(i).transform.anchoredPosition = place * pitch;
    area.Child(i).transform.zoom = zoom;
  }
}

}  // namespace

CardView& AddCardView(Object& parent, const Placement& where, CardScale scale) {
  auto& view = theme::Picture(parent, "CardView", {}, where).object().Add<CardView>();
  view.scale = scale;
  view.object().Add<KeptInView>();  // A toast must not hide the cards that the player is to hold.
  return view;
}

Object& AddCardMark(Object& slot, std::string name, std::string word) {
  // The middle is clear so that the card shows through, and the frame reaches 4 beyond the slot on
  // each side.
  const Box frame{.top = Color::Clear(), .radius = 18, .border = theme::kGold, .borderWidth = 6};
  Object& mark = theme::Picture(slot, std::move(name), frame, Fill(-4)).object();
  Object& tag =
      theme::Picture(mark, "Tag", theme::Face(theme::Hue::Gold, 20), At(0, 4, 112, 36).From(kBottom))
          .object();
  theme::Text(tag, "Word", std::move(word), 27, Fill(8, 1, 8, 1)).color = theme::kInk;
  mark.SetActive(false);
  return mark;
}

void BuildTableHand(Object& hand, VideoPokerScene& table) {
  // The outer cards end flush with the hand's sides, as their centres are one card width less than
  // the hand apart.
  const float pitch = (kTableHandSize.x - kCardSize.x) / (kHandSize - 1);
  for (int i = 0; i < kHandSize; ++i) {
    Object& slot = AddObject(hand, fmt::format("Card{}", i),
                             At(pitch * static_cast<float>(i - 2), 0, kCardSize.x, kCardSize.y));
    theme::Picture(slot, "Shadow", Box{.top = Color::Black().WithAlpha(0.35f), .radius = 14},
                   Fill(0, 5, -2, -5));
    table.tableCards[i] = AddCardView(slot, Fill());
    table.HoldLabels[i] = AddCardMark(slot, "Held", "HELD");
    table.cardDealSound[i] = slot.Add<AudioSource>("card_deal");
  }
  // The markers go on the first two slots, so the loop must have run, and the hand must have had
  // no children before it.
  table.dealerMarker = AddCardMark(hand.Child(0), "DealerMarker", "DEALER");
  table.pickMarker = AddCardMark(hand.Child(1), "PickMarker", "YOURS");
}

void BuildExtraHands(Object& area, VideoPokerScene& table) {
  // The number of hands is read once, here, so the table must know it before this call.
  const HandStyle& style = StyleFor(table.HandsPlayed());
  table.handsObject = area;
  table.handTemplate = Template("Hand", [&style](Object& root) { BuildHand(root, style); });
  // Arranges the children that are there when a size is reported; adding a hand does not by itself
  // call this.
  area.Add<SizeWatcher>([&area, &style](Vec2) { ArrangeHands(area, style.cell); });
}

}  // namespace Dervanto
