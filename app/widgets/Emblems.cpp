/*
 * Draws the game's logo from layered pictures: rays at the back, then a fan of four cards, four
 * keno balls, and the sign with the name in front. Children added later lie over earlier ones, so
 * the order of the calls in AddLogo is the order of the layers. Cards and balls are composites,
 * each one image made of several parts.
 */
#include "app/widgets/Emblems.h"

#include "app/theme/Effects.h"

namespace Dervanto {
namespace {

void AddCard(Object& logo, const char* rank, const char* suit, Color ink, Vec2 position, float degrees) {
  const Box paper{
      .bottom = Color::Hex(0xe6e4f0), .radius = 12, .border = Color::Hex(0xb8b4cc), .borderWidth = 1};
  // Parts are placed from the card's centre. Rank and small suit share the column at -38, near the
  // left edge, which stays in view when the next card overlaps this one.
  const Composite face{{124, 172},
                       {{paper, Rect::Around({}, {124, 172})},
                        {TextLine{rank, Font::Body, 42}, Rect::Around({-38, 58}, {44, 44}), ink},
                        {Art{suit}, Rect::Around({-38, 24}, {26, 26}), ink},
                        {Art{suit}, Rect::Around({12, -30}, {76, 76}), ink}}};
  theme::Picture(logo, "Card", face, At(position.x, position.y, 124, 172)).object().transform.rotation =
      degrees;
}

void AddBall(Object& logo, const char* art, const char* number, Vec2 position, float size) {
  // Laid out on a 100 by 100 square and then drawn at `size`, so the number scales with the ball:
  // 42 becomes about 24 on a ball of 58.
  const Composite ball{{100, 100},
                       {{Art{art}, Rect::Around({}, {100, 100})},
                        {TextLine{number, Font::Body, 42}, Rect::Around({}, {100, 100}), theme::kInk}}};
  theme::Picture(logo, "Ball", ball, At(position.x, position.y, size, size));
}

}  // namespace

Object& AddLogo(Object& parent, const Where& where) {
  constexpr Color kRed = Color::Hex(0xd7182a);
  Object& logo = AddObject(parent, "Logo", where.OrSized({640, 380}));
  theme::Icon(logo, "rays", At(0, 20, 640, 640)).color = theme::kGold.WithAlpha(0.3f);

  // The centres are 62 to 68 apart and the cards 124 wide, so each card hides about half of the
  // one before. The angles mirror each other around the middle, and the inner pair stands 20
  // higher.
  AddCard(logo, "Q", "suit_diamond", kRed, {-96, 68}, 20);
  AddCard(logo, "K", "suit_club", theme::kInk, {-34, 88}, 7);
  AddCard(logo, "A", "suit_heart", kRed, {34, 88}, -7);
  AddCard(logo, "A", "suit_spade", theme::kInk, {96, 68}, -20);
  AddBall(logo, "ball_white", "20", {-258, 66}, 64);
  AddBall(logo, "ball_red", "7", {-206, 22}, 92);
  AddBall(logo, "ball_white", "4", {262, 70}, 58);
  AddBall(logo, "ball_gold", "80", {208, 24}, 100);

  const Box plate{.top = Color::Hex(0x3a2388),
                  .bottom = Color::Hex(0x140a38),
                  .radius = 40,
                  .border = theme::kGold,
                  .borderWidth = 5,
                  .gloss = 0.06f,
                  .shadow = 8};
  // Spans from -172 to 4 in height, so it covers the feet of the cards and the lower part of the
  // larger balls.
  Object& sign = theme::Picture(logo, "Sign", plate, At(0, -84, 600, 176)).object();
  theme::Title(sign, "GameTitle", "TARSIVO", 112, At(0, 20, 540, 116)).style.shadow = 5;
  theme::Text(sign, "Tagline", "K E N O    •    V I D E O   P O K E R", 26, At(0, -52, 540, 32));
  // The two stars get different first times so that they do not start together.
  theme::Sparkle(sign, At(-238, 62, 56, 56), 0.5f);
  theme::Sparkle(sign, At(250, -14, 44, 44), 2);
  return logo;
}

}  // namespace Dervanto
