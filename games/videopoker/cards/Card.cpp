/*
 * Turns cards into two-letter text, names and pip counts, and turns the text back into cards. The
 * letter and name tables are indexed by the enumerators' integer values, so their order must match
 * Card::Suit and Card::Rank.
 */
#include "games/videopoker/cards/Card.h"

#include <algorithm>

namespace Dervanto {
namespace {

constexpr std::string_view kSuitLetters = "cdhs";
constexpr std::string_view kRankLetters = "r23456789tjqka";

// A negative index becomes huge in the cast, so one comparison covers both ends. Joker1 and Joker2
// lie past "cdhs" and both give 'j', which with 'r' for rank 0 makes "jr".
char LetterAt(std::string_view letters, int index) {
  return static_cast<std::size_t>(index) < letters.size() ? letters[index] : 'j';
}

template <std::size_t N>
std::string_view NameAt(const std::string_view (&names)[N], int index) {
  return static_cast<std::size_t>(index) < N ? names[index] : "?";
}

}  // namespace

std::optional<Card> Card::Parse(std::string_view text) {
  if (text == "jr") return Card(Suit::Joker1, Rank::Joker, true);
  if (text.size() != 2) return std::nullopt;
  const std::size_t suitIndex = kSuitLetters.find(text[0]);
  // The search starts at the Two, so the 'r' at index 0 is not found and "cr" is refused.
  const std::size_t rankIndex = kRankLetters.find(text[1], static_cast<int>(Rank::Two));
  if (suitIndex == text.npos || rankIndex == text.npos) return std::nullopt;
  return Card(static_cast<int>(suitIndex), static_cast<int>(rankIndex));
}

// The Ace is tested first because its enumerator, 13, would otherwise be capped to 10.
int Card::GetValue() const { return rank == Rank::Ace ? 1 : std::min(static_cast<int>(rank) + 1, 10); }

std::string Card::CardString() const {
  return {LetterAt(kSuitLetters, static_cast<int>(suit)), LetterAt(kRankLetters, static_cast<int>(rank))};
}

std::string_view SuitName(Card::Suit suit) {
  static constexpr std::string_view kNames[] = {"Club", "Diamond", "Heart", "Spade", "Joker1", "Joker2"};
  return NameAt(kNames, static_cast<int>(suit));
}

std::string_view RankName(Card::Rank rank) {
  static constexpr std::string_view kNames[] = {"Joker", "Two",  "Three", "Four", "Five",  "Six",  "Seven",
                                                "Eight", "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
  return NameAt(kNames, static_cast<int>(rank));
}

}  // namespace Dervanto
