/*
 * Builds the playing cards and the control card that shows them together. A playing card gets its
 * pay tables, pay rows and pickable board; the control card gets one payout row per card and a
 * board that only shows results. Both boards come from the same helpers, which fill fields of the
 * same names on either component. The playing cards must be built first, since the control card
 * copies their pick images and counts them to lay out its rows. All of it starts hidden, and the
 * components' handles are the way to reach the parts later.
 */
#include "app/screens/keno/KenoCards.h"

#include "app/screens/keno/KenoBalls.h"

namespace Dervanto {
namespace {

constexpr int kPayRows = 9;  // The most pays that any table has for one number of picks.
constexpr float kHintHeight = 36;

enum class Square { Pickable, ShowOnly };

Box WinFrame() {
  return {.top = theme::kGold.WithAlpha(0.1f), .radius = 8, .border = theme::kGold, .borderWidth = 2.5f};
}

Box RowFace() { return {.top = Color::Hex(0x07031a), .radius = 8}; }

// Makes the recipe for one number square. The sprites are built once here, and the recipe hands
// the same ones to the squares it makes.
Template SquareTemplate(Square kind, float ballSize) {
  // Twenty cards have 1,600 squares, which share these.
  const Sprite face = Box{.top = Color::White(), .bottom = Color::Hex(0x8e8e8e), .radius = 8};
  Box outline{.top = Color::Hex(0xffffff, 0.24f),
              .bottom = Color::Hex(0xffffff, 0.03f),
              .radius = 8,
              .border = Color::Hex(0xffffff, 0.2f),
              .borderWidth = 1};
  // Taken before the border is changed below, so the two outlines differ only in border colour and
  // width.
  const Sprite plainOutline = outline;
  outline.border = Color::Hex(0xfff2b0);
  outline.borderWidth = 3;
  const Sprite hitOutline = outline;
  const Sprite gold = Art{"ball_gold"};
  const Sprite white = Art{"ball_white"};

  // Captures by value, since the recipe is kept and run after this function's locals are gone.
  return Template("Number", [=](Object& root) {
    auto& square = root.Add<KenoNumberButton>();
    square.graphic = root.Add<Image>(face, Color{0, 0, 1, 1});
    square.outline = root.Add<Image>(plainOutline);
    square.plainOutline = plainOutline;
    square.hitOutline = hitOutline;
    // The size grows more slowly than the ball: a 48 ball gives 28.4, a 41 ball 26.3.
    square.numberLabel = theme::Text(root, "Label", "", ballSize * 0.3f + 14, Fill(2));
    square.numberLabel->color = Color::White();
    square.numberLabel->style.shadow = 1.5f;
    square.ballLabel = AddBall(root, "Ball", gold, "", At(0, 0, ballSize, ballSize));
    // AddBall gives the text, so the ball itself is the parent of the text's object.
    Object& ball = *square.ballLabel->object().parent();
    square.ballImage = ball.Get<Image>();
    ball.SetActive(false);

    auto& button = root.Add<Button>();
    // Only a pickable square gets fixed hit and miss sprites, a sound and a press handler. On the
    // control card the ball's look depends on the cards, so its images are set in AddControlCard.
    if (kind == Square::Pickable) {
      square.hitSprite = gold;
      square.missSprite = white;
      button.sound = "pick";
      button.OnPress(square, &KenoNumberButton::OnPress);
    } else {
      // A white tint leaves the colours as they are, so a disabled square is not dimmed.
      button.look.disabledTint = Color::White();
      square.markLabel = theme::Text(ball, "Mark", "", 15, At(21, 12, 16, 18));
      square.markLabel->style.shadow = 1.5f;
    }
  });
}

// Adds the box for four rows of ten squares, above or below the strip that holds the hint.
Object& AddHalfBoard(Object& board, std::string name, bool top) {
  constexpr float kMargin = 10;
  constexpr float kGap = 4;
  // The gap takes 10 from either side, and 28 from the height: 10 at the outer edge and 18, half
  // the hint's strip, at the inner one.
  Placement half = Share(0, top ? 0 : 0.5f, 1, 0.5f, {2 * kMargin, kMargin + kHintHeight / 2});
  // The gap alone would leave 14 above and 14 below. Moving the box 4 outwards turns that into 10
  // and 18.
  half.position.y = (top ? 1 : -1) * (kHintHeight / 2 - kMargin) / 2;
  Object& box = AddObject(board, std::move(name), half);

  auto& grid = box.Add<GridLayout>();
  grid.columns = 10;
  grid.spacing = {kGap, kGap};
  box.Add<SizeWatcher>([&grid](Vec2 size) {
    // Ten columns have only nine gaps, so one gap is added before dividing and taken off each
    // cell. A box of 826 by 232 gives cells of 79 by 55, and 10 * 79 + 9 * 4 is 826 again.
    grid.cellSize = {(size.x + kGap) / 10 - kGap, (size.y + kGap) / 4 - kGap};
    grid.Arrange();
  });
  return box;
}

// A template because the playing card and the control card are separate types that share these
// field names.
template <class Card>
void AddBoard(Card& card, const KenoLayout& layout, Square kind) {
  Object& board = AddObject(card.object(), "Board", layout.board);
  card.betTopBox = AddHalfBoard(board, "TopBox", true);
  card.betBottomBox = AddHalfBoard(board, "BottomBox", false);
  card.numberTemplate = SquareTemplate(kind, layout.ballSize);
  // Four less than the strip between the halves, so the hint stays clear of the squares.
  card.flashingInfo = theme::Title(board, "Hint", kKenoIdleHint, 23, At(0, 0, 620, kHintHeight - 4)).object();
  card.flashingInfo->SetActive(false);
}

// Adds one hidden pay row. The height is cut into ten parts, of which the first is for the
// headings, so row 0 starts at 0.1 and row 8 ends at 1.
KenoPaytableRow& AddPayRow(Object& rows, int index) {
  constexpr float kPitch = 1.f / (kPayRows + 1);
  Object& line =
      theme::Picture(rows, "PayRow", RowFace(), Share(0, kPitch * (index + 1), 1, kPitch, {0, 4})).object();
  auto& row = line.Add<KenoPaytableRow>();
  // The winning row's text turns red, which reads best on a light ground.
  const Box lit{.top = theme::kCream, .bottom = theme::kGold, .radius = 8};
  // Added before the texts, so that they lie over it.
  row.winMark = theme::Picture(line, "WinMark", lit, Fill()).object();
  theme::Icon(*row.winMark, "star", At(18, 0, 22, 22).From(kLeft)).color = Color::Hex(0xff4a3a);
  row.hitLabel = theme::Text(line, "Hits", "", 25, Share(0.1f, 0, 0.26f, 1));
  row.valueLabel = theme::Text(line, "Pays", "", 25, Share(0.4f, 0, 0.55f, 1), Align::Right);
  line.SetActive(false);
  return row;
}

void AddPayTable(KenoPaytableView& card, const KenoLayout& layout) {
  Object& rows = AddObject(card.object(), "PayTable", layout.payRows);
  theme::Caption(rows, "HitHeading", "HIT", 20, Share(0.1f, 0, 0.26f, 0.1f));
  theme::Caption(rows, "PaysHeading", "PAYS", 20, Share(0.67f, 0, 0.28f, 0.1f), Align::Right);
  // Pushed from the top down, so an index in winRows is also the row's place on the screen.
  for (int i = 0; i < kPayRows; ++i) card.winRows.push_back(AddPayRow(rows, i));

  // Starts just under the headings and lies over the place of the rows, so the note and the rows
  // are not meant to show together.
  Object& note = theme::Well(rows, "NoPays", Share(0, 0.11f, 1, layout.noteHeight));
  AddBall(note, "Ball", Art{"ball_gold"}, "?", At(0, 46, 76, 76));
  theme::Paragraph(note, "Note", "Pick numbers to see what they pay", 23, At(0, -42, 200, 70)).color =
      theme::kMuted;
  card.noRowsNote = note;
}

// Call this after AddPayTable: it looks up "PayTable" by name and uses the result without a check.
void AddFourTimesMarks(KenoPaytableView& card) {
  Label& number = AddBall(card.object(), "WinStar", Art{"star"}, "", At(0, 0, 70, 70));
  // Replaces the 33.6 that AddBall works out from the 70 high star.
  number.style.size = 21;
  number.object().transform.anchoredPosition.y = -3;
  card.winStarImage = number.object().parent();

  Object& rows = *card.object().FindChild("PayTable");
  Object& mark =
      theme::Picture(rows, "FourTimes", theme::Face(theme::Hue::Gold, 16), At(4, -17, 62, 30).From(kTop))
          .object();
  Label& text = theme::Title(mark, "Label", "4X", 23, Fill());
  text.color = theme::kInk;
  text.style.shadow = 0;
  card.fourTimesIcon = mark;
  card.FourTimesBonusEnabled = true;
}

// Gives an empty handle when the mode has no such table, as with the second table of "keno4x".
// Otherwise the table goes on a child of its own.
Handle<Keno> AddTable(Object& card, const KenoMode& mode, const KenoMode::PayTable& table) {
  if (!table.add) return nullptr;
  // With the game's name in it, each mode keeps its own saved picks.
  return table.add(card.AddChild(fmt::format("{}_{}", mode.gameName, table.name)));
}

// The columns of the control card's rows.
struct Column {
  // The heading also begins the name of the label's object, so "BET" on card A becomes "BETA".
  const char* heading;
  Handle<Label> KenoPayoutRow::*label;
  float left;
  float width;
  Align align;
};
// The shares begin past the chip, which takes the first 0.14 of a row. The headings and the rows
// both read them, which keeps the two aligned.
constexpr Column kColumns[] = {
    {"BET", &KenoPayoutRow::bet, 0.16f, 0.17f, Align::Center},
    {"PICK", &KenoPayoutRow::pick, 0.33f, 0.18f, Align::Center},
    {"HIT", &KenoPayoutRow::hit, 0.51f, 0.16f, Align::Center},
    {"PAYS", &KenoPayoutRow::pays, 0.67f, 0.3f, Align::Right},
};

KenoPayoutRow& AddPayoutRow(Object& rows, int card, float textSize, const Placement& where) {
  Object& line = theme::Picture(rows, "Row" + CardLetter(card), RowFace(), where).object();
  auto& row = line.Add<KenoPayoutRow>();
  row.winMark = theme::Picture(line, "WinMark", WinFrame(), Fill()).object();
  Object& chip =
      theme::Picture(line, "Chip", Box{.top = CardColor(card), .radius = 7}, Share(0, 0, 0.14f, 1)).object();
  Label& letter = theme::Text(chip, "Letter", CardLetter(card), textSize, Fill());
  letter.color = theme::kInk;
  letter.style.shadow = 0;
  for (const Column& column : kColumns) {
    // The pointer to member picks the field to fill, so one loop binds all four labels.
    row.*column.label = theme::Text(line, column.heading + CardLetter(card), "0", textSize,
                                    Share(column.left, 0, column.width, 1), column.align);
  }
  row.pays->color = theme::kGold;
  return row;
}

// Twenty rows stand in two columns, which keeps them large enough to read.
void AddPayoutRows(KenoPaytableSwitch& control) {
  Object& rows = AddObject(control.object(), "Rows", kControlRows);
  // Reads kenoCards, which must be filled by now; with none, no rows are made.
  const int count = static_cast<int>(control.kenoCards.size());
  const int perColumn = std::min(count, 10);
  const bool many = count > perColumn;
  const float width = many ? 0.5f : 1;
  const float top = many ? 0.08f : 0.11f;
  // Four rows end at 0.11 + 4 * 0.165 = 0.77, which leaves room below for the buttons. Ten rows
  // end at 0.08 + 10 * 0.092 = 1 and use all of it.
  const float pitch = many ? 0.092f : 0.165f;
  const Vec2 gap{6, many ? 2.f : 5.f};

  for (int card = 0; card < count; ++card) {
    // The division is between whole numbers: card 13 of twenty gives 13 / 10 = 1, so its row
    // starts at 0.5, and 13 % 10 = 3 puts it at 0.08 + 3 * 0.092 = 0.356.
    const float left = width * static_cast<float>(card / perColumn);
    // True for the first card of a column, so each column gets its own headings.
    if (card % perColumn == 0) {
      Object& headings = AddObject(rows, "Headings", Share(left, 0, width, top, {gap.x, 0}));
      for (const Column& column : kColumns) {
        theme::Caption(headings, "Heading", column.heading, many ? 16 : 20,
                       Share(column.left, 0, column.width, 1), column.align);
      }
    }
    const Placement where =
        Share(left, top + pitch * static_cast<float>(card % perColumn), width, pitch, gap);
    control.kenoPayoutRows.push_back(AddPayoutRow(rows, card, many ? 20 : 29, where));
  }
}

}  // namespace

// Builds one card for a mode. The index gives the letter and the colour, and is not checked
// against the mode's number of cards.
KenoPaytableView& AddKenoCard(Object& table, const KenoMode& mode, const KenoLayout& layout, int index) {
  Object& root = AddObject(table, "Card" + CardLetter(index));
  root.SetActive(false);
  auto& card = root.Add<KenoPaytableView>();
  card.kenoGame = AddTable(root, mode, mode.table);
  card.kenoGameNew = AddTable(root, mode, mode.secondTable);
  AddPayTable(card, layout);
  AddBoard(card, layout, Square::Pickable);

  // A single card sets its two counts to the outer edges of one line. With several cards they
  // stand one above the other, and are centred.
  const bool alone = mode.cards == 1;
  card.markedLabel =
      theme::Text(root, "Marked", "MARKED 0", 25, layout.marked, alone ? Align::Left : Align::Center);
  card.hitLabel = theme::Text(root, "Hit", "HIT 0", 25, layout.hit, alone ? Align::Right : Align::Center);
  if (!alone) {
    // Set only with several cards. AddControlCard later copies this image, so it has to be in
    // place before then.
    card.pickImage = ColoredBall(CardColor(index));
    Object& spot = AddObject(root, "CardSpot", layout.badge);
    AddBall(spot, "CardBall", card.pickImage, CardLetter(index), At(0, 0, 130, 130)).style.font = Font::Title;
  }
  // Must follow AddPayTable, whose rows it hangs the 4X mark on.
  if (mode.extra == KenoMode::Extra::FourTimesLastBall) AddFourTimesMarks(card);
  return card;
}

KenoPaytableSwitch& AddControlCard(Object& table, const std::vector<Handle<KenoPaytableView>>& cards) {
  Object& root = AddObject(table, "ControlCard");
  root.SetActive(false);
  auto& control = root.Add<KenoPaytableSwitch>();
  // Comes before AddPayoutRows, which takes the number of rows from it.
  control.kenoCards = cards;
  // The same balls as for picks: these are set as the round begins, and must not give the draw away.
  for (const auto& card : cards) control.hitImages.push_back(card->pickImage);
  control.BallMultiHit = Art{"ball_gold"};
  control.BallNoHit = Art{"ball_white"};
  AddPayoutRows(control);
  AddBoard(control, kMultiCardLayout, Square::ShowOnly);
  return control;
}

}  // namespace Dervanto
