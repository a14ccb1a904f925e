// Ways to name and to enumerate hands.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "games/videopoker/cards/Card.h"

namespace testing {

// Cards written as "sa ht c2 jr".
inline std::vector<Dervanto::Card> Cards(const std::string& text) {
  std::vector<Dervanto::Card> cards;
  std::istringstream words(text);
  for (std::string word; words >> word;) cards.push_back(Dervanto::Card::Parse(word).value());
  return cards;
}

// Keeps the first `kept` cards of the hand and calls `visit` with every way to fill the rest from the deck.
template <class Visit>
void ForEachHand(const std::vector<Dervanto::Card>& deck, const Visit& visit, Dervanto::FiveCards hand = {},
                 int kept = 0, std::size_t from = 0) {
  if (kept == Dervanto::kHandSize) return visit(hand);
  for (std::size_t i = from; i < deck.size(); ++i) {
    hand[kept] = deck[i];
    ForEachHand(deck, visit, hand, kept + 1, i + 1);
  }
}

}  // namespace testing
