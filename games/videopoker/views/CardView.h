// One card on the screen, shown by the Image on the same object.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "games/videopoker/views/CardFactory.h"

namespace Dervanto {

// It keeps its own copy of the card, and names its object after it: "Heart_Queen", "Spade_1",
// "Diamond_Two_WILD". Without a card it shows its back.
class CardView : public Component {
 public:
  Sprite front;
  Sprite back;
  bool hold = false;
  CardScale scale = CardScale::Full;

  // These throw for a view without a card.
  const Card& GetCard() const { return cardData.value(); }
  Card::Suit HasSuit() const { return GetCard().suit; }
  Card::Suit suit() const { return HasSuit(); }
  Card::Rank HasRank() const { return GetCard().rank; }
  Card::Rank rank() const { return HasRank(); }
  std::string CardString() const { return GetCard().CardString(); }
  int GetValue() const { return GetCard().GetValue(); }
  bool IsRed() const { return GetCard().IsRed(); }

  bool IsVisible() const { return cardData && cardData->IsVisible(); }

  void Init(const Card& card, Sprite frontSprite, Sprite backSprite);
  // With the factory's sprites.
  void SetCard(const Card& card);
  void SetTexture();
  void Flip();
  // Turn the card face down, and face up, unless it lies so already.
  void Clear();
  void Show();

  void UpdateBackGraphic();
  void UpdateFrontGraphic();
  void UpdateDeckSkin() { SetTexture(); }

  // The card counts as turned at once; its picture follows over half a second.
  void AnimateFlip(std::function<void()> onComplete = {});

 private:
  void Start() override { UpdateBackGraphic(); }
  void OnDestroy() override;

  std::optional<Card> cardData;
};

// The views of one hand, from left to right.
using CardViews = std::array<Handle<CardView>, kHandSize>;
FiveCards CardsOf(const CardViews& views);

}  // namespace Dervanto
