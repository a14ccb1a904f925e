/*
 * Keeps one card, its two sprites and the picture on the object's Image in step. The methods here
 * that change the card or its sprites finish with SetTexture, which picks front or back from the
 * card's own facing; AnimateFlip alone puts that step off until the card is edge on. Default
 * sprites come from the one CardFactory, whose list a destroyed view leaves.
 */
#include "games/videopoker/views/CardView.h"

#include <cmath>
#include <numbers>

#include "platform/ui/Graphics.h"

namespace Dervanto {

void CardView::Init(const Card& card, Sprite frontSprite, Sprite backSprite) {
  cardData = card;
  object().name =
      fmt::format("{}_{}{}", SuitName(card.suit), card.rank == Card::Rank::Ace ? "1" : RankName(card.rank),
                  card.wild ? CardFactory::kWildSuffix : "");
  front = std::move(frontSprite);
  back = std::move(backSprite);
  SetTexture();
}

// The side shown is the one stored in the card passed in, so a newly made card shows its back
// until Show. Without a factory the card is still kept, with empty sprites.
void CardView::SetCard(const Card& card) {
  const CardFactory* factory = CardFactory::Instance();
  Init(card, factory ? factory->GetCardFrontView(card, scale) : Sprite{},
       factory ? factory->GetBack() : Sprite{});
}

void CardView::SetTexture() {
  if (auto* image = object().Get<Image>()) image->sprite = IsVisible() ? front : back;
}

void CardView::Flip() {
  if (cardData) cardData->Flip();
  SetTexture();
}

void CardView::Clear() {
  if (IsVisible()) Flip();
}

void CardView::Show() {
  if (!IsVisible()) Flip();
}

void CardView::UpdateBackGraphic() {
  if (const CardFactory* factory = CardFactory::Instance()) back = factory->GetBack();
  SetTexture();
}

void CardView::UpdateFrontGraphic() {
  const CardFactory* factory = CardFactory::Instance();
  if (factory && cardData) front = factory->GetCardFrontView(*cardData, scale);
  SetTexture();
}

void CardView::AnimateFlip(std::function<void()> onComplete) {
  if (cardData) cardData->Flip();
  const Vec2 rest = object().transform.scale;
  // A quarter turn about the upright axis narrows the card; its size changes over the first half of that.
  const auto quarterTurn = [this, rest](bool away) {
    return tween::Custom(
        *this, 0.25, [] {},
        [this, rest, away](float t) {
          // Halfway through the turn away, at t = 0.5, the angle is 45 degrees and the growth
          // complete: about 0.78 of the resting width and 1.1 of the height. The turn back starts
          // at 1.1 and is down to 1 by its own halfway point.
          const float grown = std::min(2 * t, 1.f);
          const float angle = (away ? t : 1 - t) * std::numbers::pi_v<float> / 2;
          object().transform.scale =
              rest * Vec2{std::cos(angle), 1} * (1 + 0.1f * (away ? grown : 1 - grown));
        });
  };
  Sequence flip(*this);
  flip.Append(quarterTurn(true)).AppendCallback([this] { SetTexture(); }).Append(quarterTurn(false));
  if (onComplete) flip.OnComplete(std::move(onComplete));
}

void CardView::OnDestroy() {
  if (CardFactory* factory = CardFactory::Instance()) std::erase(factory->cards, Handle<CardView>(*this));
}

FiveCards CardsOf(const CardViews& views) {
  FiveCards cards;
  for (int slot = 0; slot < kHandSize; ++slot) cards[slot] = views[slot]->GetCard();
  return cards;
}

}  // namespace Dervanto
