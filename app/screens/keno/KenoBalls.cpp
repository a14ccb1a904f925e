/*
 * Picks a card's colour, tints a ball sprite with it, and puts a ball with ink text on the screen.
 * A caller usually takes these in that order, and reaches the ball again through the text's
 * parent.
 */
#include "app/screens/keno/KenoBalls.h"

#include "app/screens/keno/KenoLayout.h"

namespace Dervanto {

Color CardColor(int card) {
  // All are light enough for ink, and stand out on blue and on red squares. Gold is kept for shared picks.
  constexpr std::uint32_t kColors[] = {0x3ee06a, 0x38dcff, 0xff7ad9, 0xb98cff, 0xff8a50, 0xc4f04a, 0x2fd6b5,
                                       0xffa8a0, 0x8fb4ff, 0xe86bff, 0x9df5b4, 0xd9a36a, 0xa8f0ff, 0xff6f9f,
                                       0x86c94e, 0xd9c8ff, 0x5fb8d9, 0xffcfa0, 0xb4bccb, 0xffc2ec};
  // The twenty colours wrap round, so card 20 would get card 0's. The card must not be negative.
  return Color::Hex(kColors[card % std::size(kColors)]);
}

Sprite ColoredBall(Color color) {
  return Composite{.size = {128, 128},
                   .layers = {{Art{"ball_white"}, Rect::Around({}, {128, 128}), color},
                              {Box{.radius = 42}, Rect::Around({}, {84, 84})}}};
}

Label& AddBall(Object& parent, std::string name, Sprite ball, std::string text, const Where& where) {
  Object& object = theme::Picture(parent, std::move(name), std::move(ball), where).object();
  // The text is sized from the landscape height in both orientations, so that size must be a real
  // one, as from At; a Share holds only a negative gap there.
  Label& label = theme::Text(object, "BallText", std::move(text), where.landscape.size.y * 0.48f,
                             Share(0.18f, 0.18f, 0.64f, 0.64f));
  label.color = theme::kInk;
  label.style.shadow = 0;
  return label;
}

}  // namespace Dervanto
