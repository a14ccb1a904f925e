// The pictures on the playing cards, composed from suit shapes and text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/videopoker/views/CardFactory.h"

namespace Dervanto {

// The shapes that the faces are drawn for. A compact face is only a rank over a suit, so it reads at any
// size.
inline constexpr Vec2 kCardSize{152, 210};
inline constexpr Vec2 kCompactCardSize{48, 60};

Sprite CardFace(Card::Suit suit, Card::Rank rank, bool wild);
Sprite CompactCardFace(Card::Suit suit, Card::Rank rank, bool wild);

// "Back_1" and so on, each with its picture.
std::vector<CardSprite> CardBacks();

// The game's one front style and its backs, under the paths that the card factory asks for.
class CardArt : public CardSpriteSource {
 public:
  std::vector<CardSprite> LoadAll(std::string_view path) const override;
};

}  // namespace Dervanto
