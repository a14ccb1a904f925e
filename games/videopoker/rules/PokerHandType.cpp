/*
 * Translates hand types into their names and back through a single table. HandTypeName indexes it
 * by the enumerator's value, and HandTypeNamed tries each value through HandTypeName, so the two
 * directions can't disagree.
 */
#include "games/videopoker/rules/PokerHandType.h"

#include <array>

namespace Dervanto {

std::string_view HandTypeName(PokerHandType type) {
  // A name's position is its enumerator's value: FULL_HOUSE is 10 and so stands eleventh. A type
  // added in the middle needs its name at the same place.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "HIGH_CARD",
      "ONE_PAIR",
      "TENS_OR_BETTER",
      "JACKS_OR_BETTER",
      "KINGS_OR_BETTER",
      "PAIR_OF_ACES",
      "TWO_PAIR",
      "TRIPS",
      "STRAIGHT",
      "FLUSH",
      "FULL_HOUSE",
      "FOUR_LOW",
      "FOUR_LOW_LOW_CARD",
      "FOUR_LOW_HIGH_CARD",
      "FOUR_LOW_BLACK_JACK",
      "FOUR_MID",
      "FOUR_HIGH",
      "FOUR_HIGH_ACE",
      "FOUR_HIGH_BLACK_JACK",
      "FOUR_NUMBERS",
      "FOUR_SEVENS",
      "FOUR_ACES_EIGHTS",
      "FOUR_ACES_JACKS",
      "FOUR_ACES_BLACK_JACK",
      "FOUR_FACES",
      "FOUR_FACES_ACE",
      "FOUR_FACES_FACE_ACE",
      "FOUR_ACES_LOW_CARD",
      "FOUR_ACES_HIGH_CARD",
      "FOUR_ACES",
      "FOUR_ACES_FACE",
      "QUADS",
      "STRAIGHT_FLUSH",
      "FIVE_LOW",
      "FIVE_MID",
      "FIVE_HIGH",
      "FIVE_ACES",
      "FIVE_OF_A_KIND",
      "FIVE_OF_A_KIND_WITH_DEUCE",
      "WILD_ROYAL_FLUSH",
      "FOUR_DEUCES",
      "FOUR_DEUCES_PLUS_ACE",
      "FOUR_DEUCES_PLUS_JOKER",
      "ROYAL_FLUSH",
      "ROYAL_FLUSH_LOW",
      "SEQUENTIAL_ROYAL_FLUSH",
  });
  // Stops the build when a name is missing or extra, but can't notice two names that have changed
  // places.
  static_assert(kNames.size() == kPokerHandTypeCount);
  // A number cast to the enum from outside its range makes at() throw.
  return kNames.at(static_cast<int>(type));
}

std::optional<PokerHandType> HandTypeNamed(std::string_view name) {
  for (int type = 0; type < kPokerHandTypeCount; ++type) {
    if (HandTypeName(static_cast<PokerHandType>(type)) == name) return static_cast<PokerHandType>(type);
  }
  return std::nullopt;
}

}  // namespace Dervanto
