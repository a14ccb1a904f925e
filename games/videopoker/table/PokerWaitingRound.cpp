#include "games/videopoker/table/WaitingRound.h"

#include <algorithm>

#include "framework/core/Json.h"
#include "framework/core/StoredValues.h"
#include "games/videopoker/cards/Pile.h"
#include "games/videopoker/variants/Catalogue.h"
#include "platform/engine/Preferences.h"

namespace Dervanto {
namespace {

// The second joker writes itself as the first does; the record tells them apart.
constexpr char kSecondJoker[] = "jr2";

std::string CardText(const Card& card) {
  return card.suit == Card::Suit::Joker2 ? kSecondJoker : card.CardString();
}

std::optional<Card> ParseCard(const std::string& text) {
  if (text == kSecondJoker) return Card(Card::Suit::Joker2, Card::Rank::Joker, true);
  return text == "jr" || text.size() == 2 ? Card::Parse(text) : std::nullopt;
}

// Each card is taken from the variant's own deck, so that a card it lacks, or one named twice, is refused.
std::optional<FiveCards> ReadCards(const nlohmann::json& list, const VariantInfo& variant) {
  if (!list.is_array() || list.size() != kHandSize) return std::nullopt;
  CardDeck deck = StandardDeck();
  AddWildCards(deck, variant.jokersWild, variant.deucesWild);
  FiveCards cards;
  for (int slot = 0; slot < kHandSize; ++slot) {
    const std::optional<Card> card = list[slot].is_string() ? ParseCard(list[slot]) : std::nullopt;
    const auto found =
        card ? std::ranges::find_if(deck.cards, [&](const Card& c) { return c.IsSameCard(*card); })
             : deck.cards.end();
    if (found == deck.cards.end()) return std::nullopt;
    cards[slot] = *found;
    deck.cards.erase(found);
  }
  return cards;
}

std::optional<std::array<bool, kHandSize>> ReadHolds(const nlohmann::json& list) {
  if (!list.is_array() || list.size() > kHandSize) return std::nullopt;
  std::array<bool, kHandSize> holds{};
  for (const nlohmann::json& slot : list) {
    if (!slot.is_number_integer() || slot < 0 || slot >= kHandSize || holds[slot.get<int>()])
      return std::nullopt;
    holds[slot.get<int>()] = true;
  }
  return holds;
}

std::optional<WaitingRound> Read(const std::string& text) {
  const auto record = ParseJsonObject(text);
  if (!record) return std::nullopt;
  const auto variantName = record->find("variant");
  const VariantInfo* variant = variantName != record->end() && variantName->is_string()
                                   ? FindVariant(variantName->get<std::string>())
                                   : nullptr;
  const auto hands = JsonIntegerIn(*record, "hands", 1, 100);
  const auto bet = JsonIntegerIn(*record, "bet", 1, kMostBetPerCredit);
  const auto coins = JsonIntegerIn(*record, "coins", 1, kMaxCoins);
  if (!variant || !hands || !IsTableHandCount(static_cast<int>(*hands)) || !bet || !coins)
    return std::nullopt;
  const auto cards = record->contains("cards") ? ReadCards((*record)["cards"], *variant) : std::nullopt;
  const auto holds = record->contains("holds") ? ReadHolds((*record)["holds"]) : std::nullopt;
  if (!cards || !holds) return std::nullopt;
  return WaitingRound{
      .variant = std::string(variant->templateName),
      .stake = {.betPerCredit = *bet, .coins = static_cast<int>(*coins), .hands = static_cast<int>(*hands)},
      .cards = *cards,
      .holds = *holds};
}

}  // namespace

bool IsTableHandCount(int hands) {
  constexpr std::array kTables{1, 3, 5, 10, 25, 50, 100};
  return std::ranges::find(kTables, hands) != kTables.end();
}

void KeepWaitingRound(const WaitingRound& round) {
  nlohmann::json cards = nlohmann::json::array(), holds = nlohmann::json::array();
  for (int slot = 0; slot < kHandSize; ++slot) {
    cards.push_back(CardText(round.cards[slot]));
    if (round.holds[slot]) holds.push_back(slot);
  }
  const nlohmann::json record{{"variant", round.variant},
                              {"hands", round.stake.hands},
                              {"bet", round.stake.betPerCredit},
                              {"coins", round.stake.coins},
                              {"cards", cards},
                              {"holds", holds}};
  Prefs().SetString(kWaitingRoundKey, WriteJson(record));
}

void ForgetWaitingRound() {
  if (Prefs().HasKey(kWaitingRoundKey)) Prefs().DeleteKey(kWaitingRoundKey);
}

std::optional<WaitingRound> FindWaitingRound() {
  return ReadStoredRecord(kWaitingRoundKey, "a waiting video poker round", Read);
}

}  // namespace Dervanto
