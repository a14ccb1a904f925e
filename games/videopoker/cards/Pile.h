// Ordered piles of cards, and the decks that the variants are played with.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "games/videopoker/cards/Card.h"
#include "platform/engine/Random.h"

namespace Dervanto {

// Puts the items in a random order, every order equally likely, from the engine's random source.
template <class T>
void ShuffleItems(std::vector<T>& items) {
  for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
    std::swap(items[i], items[engine::RandomInt(0, i + 1)]);
  }
}

// Cards are dealt from the end of the list. A card is looked for by its suit and rank.
class Pile {
 public:
  // With `faceDown` the card is turned face down first. A missing card is refused with a warning.
  void AddCard(std::optional<Card> card, bool faceDown);
  void AddCards(std::span<const Card> list);

  // Remove and return the last card, and the first; none when the pile is empty.
  std::optional<Card> GetCard();
  std::optional<Card> GetTopCard();
  void RemoveCard(const Card& card);
  // Removes and returns that card and all after it; nothing when it is not in the pile.
  std::vector<Card> RemoveToEnd(const Card& card);
  void RemoveCards() { Clear(); }
  void ClearCards() { Clear(); }
  void Clear() { cards.clear(); }

  int Count() const { return static_cast<int>(cards.size()); }
  std::optional<Card> FirstCard() const;
  std::optional<Card> LastCard() const;
  std::vector<Card>& GetCardList() { return cards; }

  void FlipDeck();
  void Shuffle() { ShuffleItems(cards); }

  std::vector<Card> cards;

 private:
  std::vector<Card>::iterator Locate(const Card& card);
};

class CardDeck : public Pile {
 public:
  void SetBack(std::string back) { backName = std::move(back); }

  std::string backName;
};

// The 52 cards, face down, from the Two of Clubs to the Ace of Spades.
CardDeck StandardDeck();
// Turns a standard deck into a variant's: appends its 0, 1 or 2 jokers, and swaps the Twos for wild ones.
void AddWildCards(Pile& deck, int jokersWild, bool deucesWild);

}  // namespace Dervanto
