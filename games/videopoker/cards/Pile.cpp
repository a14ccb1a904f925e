/*
 * Keeps the cards in one vector whose back is the dealing end, and builds decks on it. Lookups
 * stop at the first card of the same suit and rank, so of duplicates the earliest is taken.
 * StandardDeck and AddWildCards leave a fixed order, and shuffling is up to the caller.
 */
#include "games/videopoker/cards/Pile.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace Dervanto {

void Pile::AddCard(std::optional<Card> card, bool faceDown) {
  if (!card) {
    engine::LogWarning("card attempted to add to deck is null!");
    return;
  }
  // Only the pile's own copy is turned. Without faceDown the card keeps the side it has.
  if (faceDown) card->frontVisible = false;
  cards.push_back(*card);
}

void Pile::AddCards(std::span<const Card> list) { cards.insert(cards.end(), list.begin(), list.end()); }

std::optional<Card> Pile::GetCard() {
  const std::optional<Card> card = LastCard();
  if (card) cards.pop_back();
  return card;
}

std::optional<Card> Pile::GetTopCard() {
  const std::optional<Card> card = FirstCard();
  if (card) cards.erase(cards.begin());
  return card;
}

void Pile::RemoveCard(const Card& card) {
  if (const auto found = Locate(card); found != cards.end()) cards.erase(found);
}

std::vector<Card> Pile::RemoveToEnd(const Card& card) {
  // An absent card gives end(), which makes both ranges below empty. The copy comes before the
  // erase, which invalidates the iterator.
  const auto from = Locate(card);
  std::vector<Card> removed(from, cards.end());
  cards.erase(from, cards.end());
  return removed;
}

std::optional<Card> Pile::FirstCard() const {
  return cards.empty() ? std::nullopt : std::optional(cards.front());
}

std::optional<Card> Pile::LastCard() const {
  return cards.empty() ? std::nullopt : std::optional(cards.back());
}

// Turns each card over where it lies; the order is not reversed.
void Pile::FlipDeck() {
  for (Card& card : cards) card.Flip();
}

std::vector<Card>::iterator Pile::Locate(const Card& card) {
  return std::ranges::find_if(cards, [&](const Card& other) { return other.IsSameCard(card); });
}

CardDeck StandardDeck() {
  using enum Card::Suit;
  CardDeck deck;
  for (Card::Suit suit : {Club, Diamond, Heart, Spade}) {
    for (int rank = static_cast<int>(Card::Rank::Two); rank <= static_cast<int>(Card::Rank::Ace); ++rank) {
      deck.AddCard(Card(suit, Card::Rank{rank}), false);
    }
  }
  return deck;
}

void AddWildCards(Pile& deck, int jokersWild, bool deucesWild) {
  using enum Card::Suit;
  if (jokersWild > 0) deck.AddCard(Card(Joker1, Card::Rank::Joker, true), false);
  if (jokersWild > 1) deck.AddCard(Card(Joker2, Card::Rank::Joker, true), false);
  if (!deucesWild) return;
  // The plain Twos go before the wild ones are added, as this would erase those too. The deck
  // keeps its size: four out, four in.
  std::erase_if(deck.cards, [](const Card& card) { return card.rank == Card::Rank::Two; });
  for (Card::Suit suit : {Diamond, Heart, Club, Spade})
    deck.AddCard(Card(suit, Card::Rank::Two, true), false);
}

}  // namespace Dervanto
