/*
 * Writes cards as short text and reads them back against a real deck. StoredCardReader starts with
 * the variant's full deck and removes each card that it hands out, so duplicates and cards foreign
 * to the variant fail simply because they are not found. ReadStoredTable checks the table's
 * figures, which decide that deck and the limit on what a round can pay.
 */
#include "games/videopoker/table/StoredCards.h"

#include <algorithm>

#include "framework/core/Coins.h"
#include "framework/core/Json.h"
#include "framework/core/StoredValues.h"
#include "games/videopoker/table/PokerWaitingRound.h"
#include "games/videopoker/variants/Catalogue.h"

namespace Dervanto {
namespace {

constexpr std::string_view kFirstJoker = "jr";
constexpr std::string_view kSecondJoker = "jr2";

std::optional<Card> ParseCard(std::string_view text) {
  if (text == kSecondJoker) return Card(Card::Suit::Joker2, Card::Rank::Joker, true);
  // Limits the length before parsing, so that longer text never reaches Card::Parse; the second
  // joker has been dealt with above.
  return text == kFirstJoker || text.size() == 2 ? Card::Parse(text) : std::nullopt;
}

}  // namespace

std::string StoredCardText(const Card& card) {
  return card.suit == Card::Suit::Joker2 ? std::string(kSecondJoker) : card.CardString();
}

std::string StoredCardRun(std::span<const Card> cards) {
  std::string run;
  for (const Card& card : cards) run += StoredCardText(card);
  return run;
}

std::optional<StoredTable> ReadStoredTable(const nlohmann::json& record) {
  const auto name = record.find("variant");
  const VariantInfo* variant =
      name != record.end() && name->is_string() ? FindVariant(name->get<std::string>()) : nullptr;
  const auto hands = JsonIntegerIn(record, "hands", 1, kMostHands);
  const auto bet = JsonIntegerIn(record, "bet", 1, kMostBetPerCredit);
  // The tests run left to right, so the hand count is read only once it is known to be there.
  if (!variant || !hands || !IsTableHandCount(static_cast<int>(*hands)) || !bet) return std::nullopt;
  return StoredTable{variant, static_cast<int>(*hands), *bet};
}

std::int64_t StoredTable::MostPay() const {
  // Three hands at 100 coins a credit, with a mostHandPay of 4000, give 12,000 credits and so
  // 1,200,000 coins. Both steps saturate rather than overflow.
  return SaturatingMultiply(SaturatingMultiply(variant->mostHandPay, hands), betPerCredit);
}

StoredCardReader::StoredCardReader(const VariantInfo& variant) : deck_(StandardDeck()) {
  AddWildCards(deck_, variant.jokersWild, variant.deucesWild);
}

std::optional<Card> StoredCardReader::Take(std::string_view text) {
  const std::optional<Card> card = ParseCard(text);
  if (!card) return std::nullopt;
  const auto found = std::ranges::find_if(deck_.cards, [&](const Card& c) { return c.IsSameCard(*card); });
  if (found == deck_.cards.end()) return std::nullopt;
  // Returns the deck's own card, not the parsed one, because the deck's card carries the wild
  // mark. It is copied before the erase, which invalidates the iterator.
  const Card taken = *found;
  deck_.cards.erase(found);
  return taken;
}

std::optional<std::vector<Card>> StoredCardReader::TakeRun(std::string_view text, std::size_t count) {
  std::vector<Card> cards;
  while (!text.empty()) {
    // The longer joker has to be tried first: "jr2d4c8" is jr2, d4 and c8, while a plain
    // two-character step would take jr and leave "2d4c8".
    const std::size_t length = text.starts_with(kSecondJoker) ? kSecondJoker.size() : 2;
    const std::optional<Card> card = Take(text.substr(0, length));
    // Stops at the first card beyond the count; a run that is too short is caught after the loop.
    if (!card || cards.size() == count) return std::nullopt;
    cards.push_back(*card);
    text.remove_prefix(std::min(length, text.size()));
  }
  if (cards.size() != count) return std::nullopt;
  return cards;
}

}  // namespace Dervanto
