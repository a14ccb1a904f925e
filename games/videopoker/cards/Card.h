// A playing card. It is a small value: piles, hands and views each hold their own copy.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Dervanto {

struct Card {
  // The joker suits tell the two jokers of a 54-card deck apart.
  enum class Suit : int { Club, Diamond, Heart, Spade, Joker1, Joker2 };
  // In ascending order of value.
  enum class Rank : int {
    Joker,
    Two,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Ten,
    Jack,
    Queen,
    King,
    Ace
  };

  constexpr Card() = default;
  constexpr Card(Suit suit, Rank rank, bool wild = false) : suit(suit), rank(rank), wild(wild) {}
  constexpr Card(int suit, int rank, bool wild = false) : Card(Suit{suit}, Rank{rank}, wild) {}

  // The face-down card that CardString writes as this text; "jr" is the first joker.
  static std::optional<Card> Parse(std::string_view text);

  Suit HasSuit() const { return suit; }
  Rank HasRank() const { return rank; }
  bool IsWild() const { return wild; }
  bool IsVisible() const { return frontVisible; }
  bool IsRed() const { return suit == Suit::Diamond || suit == Suit::Heart; }
  void Flip() { frontVisible = !frontVisible; }
  // The pips: 10 for a face card, 1 for an Ace or a joker.
  int GetValue() const;
  // The suit letter and the rank letter: "sa", "ht", "c2", and "jr" for a joker.
  std::string CardString() const;

  // The same card of the deck, whichever way up it lies.
  bool IsSameCard(const Card& other) const { return suit == other.suit && rank == other.rank; }
  bool operator==(const Card&) const = default;

  bool frontVisible = false;
  Suit suit = Suit::Club;
  Rank rank = Rank::Two;
  bool wild = false;  // Marks the card's face. The rules go by the variant's own settings.
};

inline constexpr int kHandSize = 5;
using FiveCards = std::array<Card, kHandSize>;

// The enumerators' own names: "Spade", "Joker1", "Queen".
std::string_view SuitName(Card::Suit suit);
std::string_view RankName(Card::Rank rank);

}  // namespace Dervanto
