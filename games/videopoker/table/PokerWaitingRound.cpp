/*
 * Turns a waiting round into its JSON record and back, and refuses a whole record as soon as one
 * part of it does not fit. Parse has to read in order: the table first, as its variant decides the
 * deck, then the dealt cards, which are taken out of that deck, and last the drawn cards, which
 * may come only from what is left. Write uses the same keys, so a change to one side needs the
 * same change on the other.
 */
#include "games/videopoker/table/PokerWaitingRound.h"

#include <algorithm>

#include "framework/core/Json.h"
#include "framework/core/StoredValues.h"
#include "games/videopoker/table/StoredCards.h"
#include "games/videopoker/variants/Catalogue.h"

namespace Dervanto {
namespace {

// Takes the cards out of the caller's deck as it goes. Parse relies on this: after a good read,
// the same reader holds just the cards that the draw may use.
std::optional<FiveCards> ReadCards(const nlohmann::json& list, StoredCardReader& deck) {
  if (!list.is_array() || list.size() != kHandSize) return std::nullopt;
  FiveCards cards;
  for (int slot = 0; slot < kHandSize; ++slot) {
    const std::optional<Card> card =
        list[slot].is_string() ? deck.Take(list[slot].get<std::string>()) : std::nullopt;
    if (!card) return std::nullopt;
    cards[slot] = *card;
  }
  return cards;
}

// Slots may come in any order, but each one once: [0,3] holds the first and fourth cards, [] holds
// none, and [3,3] or [5] is refused.
std::optional<std::array<bool, kHandSize>> ReadHolds(const nlohmann::json& list) {
  if (!list.is_array() || list.size() > kHandSize) return std::nullopt;
  std::array<bool, kHandSize> holds{};
  for (const nlohmann::json& slot : list) {
    // The order of these tests matters: the type and the range must be known before the number
    // indexes the array.
    if (!slot.is_number_integer() || slot < 0 || slot >= kHandSize || holds[slot.get<int>()])
      return std::nullopt;
    holds[slot.get<int>()] = true;
  }
  return holds;
}

// Every hand draws from what the deal left, the table from the draw pile and each extra hand from its own
// copy of it: no hand can draw a dealt card, or one card twice.
std::optional<std::vector<std::vector<Card>>> ReadDrawn(const nlohmann::json& list, int hands,
                                                        std::size_t drawnPerHand,
                                                        const StoredCardReader& afterDeal) {
  if (!list.is_array() || std::ssize(list) != hands) return std::nullopt;
  std::vector<std::vector<Card>> drawn;
  for (const nlohmann::json& hand : list) {
    StoredCardReader deck = afterDeal;
    // The run must be exactly as long as the unheld slots. With all five cards held the count is
    // 0, so a hand must then be an empty run, and any card in it is refused.
    auto cards = hand.is_string() ? deck.TakeRun(hand.get<std::string>(), drawnPerHand) : std::nullopt;
    if (!cards) return std::nullopt;
    drawn.push_back(std::move(*cards));
  }
  return drawn;
}

std::optional<PokerWaitingRound> Parse(std::string_view text) {
  const auto record = ParseJsonObject(text);
  if (!record) return std::nullopt;
  const auto table = ReadStoredTable(*record);
  const auto coins = JsonIntegerIn(*record, "coins", 1, kMaxCoins);
  if (!table || !coins) return std::nullopt;
  // Built only after the table check above, since it reads the variant through the table.
  StoredCardReader deck(*table->variant);
  const auto cards = record->contains("cards") ? ReadCards((*record)["cards"], deck) : std::nullopt;
  const auto holds = record->contains("holds") ? ReadHolds((*record)["holds"]) : std::nullopt;
  if (!cards || !holds) return std::nullopt;
  PokerWaitingRound round{.variant = std::string(table->variant->templateName),
                          .stake = {.betPerCredit = table->betPerCredit,
                                    .coins = static_cast<int>(*coins),
                                    .hands = table->hands},
                          .cards = *cards,
                          .holds = *holds};
  // Without "drawn" the round comes back as dealt and still waiting for DRAW. If the key is there
  // but does not read, the whole record is refused rather than treated as not yet drawn.
  if (record->contains("drawn")) {
    // The same for every hand, since holds apply to all of them: slots 0 and 3 held leave three
    // cards to read for each hand.
    const auto unheld = static_cast<std::size_t>(std::ranges::count(*holds, false));
    auto drawn = ReadDrawn((*record)["drawn"], round.stake.hands, unheld, deck);
    if (!drawn) return std::nullopt;
    round.drawn = std::move(*drawn);
  }
  return round;
}

std::string Write(const PokerWaitingRound& round) {
  nlohmann::json cards = nlohmann::json::array(), holds = nlohmann::json::array();
  for (int slot = 0; slot < kHandSize; ++slot) {
    cards.push_back(StoredCardText(round.cards[slot]));
    if (round.holds[slot]) holds.push_back(slot);
  }
  nlohmann::json record{{"variant", round.variant},
                        {"hands", round.stake.hands},
                        {"bet", round.stake.betPerCredit},
                        {"coins", round.stake.coins},
                        {"cards", cards},
                        {"holds", holds}};
  if (round.IsDrawn()) {
    nlohmann::json drawn = nlohmann::json::array();
    for (const std::vector<Card>& hand : round.drawn) drawn.push_back(StoredCardRun(hand));
    record["drawn"] = std::move(drawn);
  }
  return WriteJson(record);
}

}  // namespace

// The extern declaration in the header gives this external linkage, which a constexpr object at
// namespace scope would not have by itself.
constexpr StoredRecord<PokerWaitingRound> kPokerWaitingRound(
    "video_poker_waiting_round", "a waiting video poker round",
    "The video poker hand that you were playing could not be read, so it could not be finished or its bet "
    "returned.",
    Parse, Write);

bool IsTableHandCount(int hands) {
  // Narrower than a range check: 2 lies between 1 and kMostHands, but there is no such table.
  constexpr std::array kTables{1, 3, 5, 10, 25, 50, kMostHands};
  return std::ranges::find(kTables, hands) != kTables.end();
}

}  // namespace Dervanto
