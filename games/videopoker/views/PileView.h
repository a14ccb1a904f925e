// A pile of card views, with the operations of Pile. The end of the list is the top.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/videopoker/views/CardView.h"

namespace Dervanto {

class PileView : public Component {
 public:
  using Views = std::vector<Handle<CardView>>;

  PileView() = default;
  PileView(Vec2 /*position*/, const std::string& /*name*/) {}

  Sprite texture;
  Views cards;

  // Each puts the view below the pile's object, and refuses a missing card with a warning.
  void AddCard(std::optional<Card> card, bool faceDown);
  void AddCard(Handle<CardView> view, bool faceDown);
  void AddCards(const Views& list) { cards.insert(cards.end(), list.begin(), list.end()); }

  // Remove and return the last view, and the first; none when the pile is empty.
  Handle<CardView> GetCard();
  Handle<CardView> GetTopCard();
  void RemoveCard(Handle<CardView> view);
  void RemoveCards() { Clear(); }
  void Clear() { cards.clear(); }
  void DestroyCardViews();

  int Count() const { return static_cast<int>(cards.size()); }
  Handle<CardView> FirstCard() const { return cards.empty() ? nullptr : cards.front(); }
  Handle<CardView> LastCard() const { return cards.empty() ? nullptr : cards.back(); }
  Views& GetCardViewList() { return cards; }
  std::vector<Card> GetCardList() const;
  const std::string& GetPileName() const { return object().name; }

  void FlipDeck();
  void Shuffle() { ShuffleItems(cards); }
};

}  // namespace Dervanto
