// Makes cards, decks and card views, and knows the picture of each face and back by name.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Dervanto.h"
#include "games/videopoker/cards/Pile.h"
#include "platform/engine/Template.h"
#include "platform/ui/Sprite.h"

namespace Dervanto {

class CardView;

struct CardSprite {
  std::string name;
  Sprite sprite;
};

// Where the pictures come from; app/ provides it.
class CardSpriteSource {
 public:
  virtual ~CardSpriteSource() = default;
  // Empty for a path that holds none.
  virtual std::vector<CardSprite> LoadAll(std::string_view path) const = 0;
};

// Every front style has a second set, under "<path>/Compact", for the small cards of extra hands.
enum class CardScale { Full, Compact };

class CardFactory : public Component {
 public:
  static constexpr char kWildSuffix[] = "_WILD";

  // The most recently created, or none.
  static CardFactory* Instance();

  std::string cardFrontPath = "Cards/Modern";
  std::string cardBackPath = "Cards/Modern";
  Template cardTemplate;                // Carries a CardView.
  std::vector<Handle<CardView>> cards;  // The views that GetCardView made.

  // New cards lie face down.
  static Card GetCard(Card::Suit suit, Card::Rank rank) { return {suit, rank}; }
  static Card GetWild(Card::Suit suit, Card::Rank rank) { return {suit, rank, true}; }
  static Card GetJoker(Card::Suit suit) { return GetWild(suit, Card::Rank::Joker); }
  static Card CopyCard(const Card& card) { return card; }
  static CardDeck CreateDeck() { return StandardDeck(); }
  // Without the name of its back.
  static CardDeck CopyDeck(const CardDeck& deck);

  // Sprite names: "10_Hearts", "A_Spades", "Joker_1".
  static std::string GetFrontName(Card::Suit suit, Card::Rank rank);
  static std::string GetCardName(Card::Suit suit, Card::Rank rank);
  static std::string GetJokerName(Card::Suit suit);

  // None, with a warning, when the style has no such face.
  Sprite GetCardFrontView(const Card& card, CardScale scale = CardScale::Full) const;
  // The player's choice.
  std::string GetBackName() const;
  Sprite GetBack() const { return GetBack(GetBackName()); }
  // The first back, with a warning, when there is none of that name.
  Sprite GetBack(std::string_view backName) const;
  // A new view below the factory's object.
  CardView& GetCardView(const Card& card);

  void LoadCardSprites();
  // Changes to the front style of that name.
  void ReloadFrontSpites(const std::string& deck);
  // These reach only the views in `cards`; any other takes new sprites with its next card.
  void UpdateCardFronts();
  void UpdateCardBacks();

 private:
  using SpritesByName = std::map<std::string, Sprite, std::less<>>;

  void OnCreate() override;
  void LoadFronts(const std::string& style);
  std::string FirstBackName() const { return backSprites.empty() ? "" : backSprites.front().name; }

  SpritesByName cardFrontSprites;
  SpritesByName compactFrontSprites_;
  SpritesByName cardBackSprites;
  std::vector<CardSprite> backSprites;  // In load order.
};

}  // namespace Dervanto
