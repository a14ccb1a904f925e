/*
 * Turns a double-up that waits for its pick into JSON text and back, and works out the highest
 * stake that a double-up can have. Parse and Write are reached through kWaitingDoubleUp, which the
 * table uses to find a record. Parse checks in two stages: the table, the stake and the five cards
 * must all hold or the whole record is refused, while the banner, the coins and the played hands
 * fall back to a default. A key that one of the two functions changes must change in the other.
 */
#include "games/videopoker/table/WaitingDoubleUp.h"

#include <algorithm>

#include "framework/core/Json.h"
#include "framework/core/Owed.h"
#include "games/videopoker/table/PokerWaitingRound.h"
#include "games/videopoker/table/StoredCards.h"
#include "games/videopoker/variants/Catalogue.h"

namespace Dervanto {
namespace {

constexpr int kFaceDown = kHandSize - 1;

// Each hand's cards come from a deck of its own, as an extra hand draws from its own copy; none for a list
// that is not one hand after another, five cards each.
std::vector<FiveCards> ReadPlayed(const nlohmann::json& record, const StoredTable& table) {
  // The list counts only as a whole: with three hands, a list of two, or one run that can't be
  // read, gives no hands at all, so no win is shown against the wrong hand.
  const auto played = record.find("played");
  if (played == record.end() || !played->is_array() || std::ssize(*played) != table.hands) return {};
  std::vector<FiveCards> hands;
  for (const nlohmann::json& run : *played) {
    StoredCardReader deck(*table.variant);
    const auto cards = run.is_string() ? deck.TakeRun(run.get<std::string>(), kHandSize) : std::nullopt;
    if (!cards) return {};
    std::ranges::copy(*cards, hands.emplace_back().begin());
  }
  return hands;
}

std::optional<WaitingDoubleUp> Parse(std::string_view text) {
  const auto record = ParseJsonObject(text);
  if (!record) return std::nullopt;
  const auto table = ReadStoredTable(*record);
  if (!table) return std::nullopt;
  // The upper limit depends on the table, so the table has to be read first. A stake of 0 is
  // refused as well as one above what the table pays.
  const auto stake = JsonIntegerIn(*record, "stake", 1, table->MostPay());
  if (!stake) return std::nullopt;

  // One reader takes the dealer's card and the four others, so that they are checked as cards of a
  // single deck.
  StoredCardReader deck(*table->variant);
  const auto dealer = record->find("dealer");
  const auto faceDown = record->find("cards");
  if (dealer == record->end() || !dealer->is_string() || faceDown == record->end() || !faceDown->is_array() ||
      faceDown->size() != kFaceDown)
    return std::nullopt;
  WaitingDoubleUp round{.variant = std::string(table->variant->templateName),
                        .hands = table->hands,
                        .betPerCredit = table->betPerCredit,
                        .stake = *stake};
  const std::optional<Card> first = deck.Take(dealer->get<std::string>());
  if (!first) return std::nullopt;
  round.cards[0] = *first;
  for (int slot = 1; slot < kHandSize; ++slot) {
    // The dealer's card fills slot 0 and is not in this list, so slot 1 reads entry 0 and slot 4
    // reads entry 3.
    const nlohmann::json& text = (*faceDown)[slot - 1];
    const std::optional<Card> card = text.is_string() ? deck.Take(text.get<std::string>()) : std::nullopt;
    if (!card) return std::nullopt;
    round.cards[slot] = *card;
  }
  if (const auto banner = record->find("banner"); banner != record->end() && banner->is_string())
    round.banner = HandTypeNamed(banner->get<std::string>()).value_or(PokerHandType::HIGH_CARD);
  // The range is checked before the value is narrowed to int. Outside it, coins stays unset and
  // the record still stands.
  if (const auto coins = JsonIntegerIn(*record, "coins", 1, kMaxCoins))
    round.coins = static_cast<int>(*coins);
  round.played = ReadPlayed(*record, *table);
  return round;
}

std::string Write(const WaitingDoubleUp& round) {
  nlohmann::json faceDown = nlohmann::json::array();
  for (int slot = 1; slot < kHandSize; ++slot) faceDown.push_back(StoredCardText(round.cards[slot]));
  nlohmann::json record{{"variant", round.variant},
                        {"hands", round.hands},
                        {"bet", round.betPerCredit},
                        {"stake", round.stake},
                        {"dealer", StoredCardText(round.cards[0])},
                        {"cards", faceDown},
                        {"banner", HandTypeName(round.banner)}};
  // Left out when not known, like the played hands below, and Parse reads a missing key back as
  // the same unset value.
  if (round.coins) record["coins"] = *round.coins;
  if (!round.played.empty()) {
    nlohmann::json played = nlohmann::json::array();
    for (const FiveCards& hand : round.played) played.push_back(StoredCardRun(hand));
    record["played"] = std::move(played);
  }
  return WriteJson(record);
}

}  // namespace

// The extern declaration in the header makes this visible to other sources; a constexpr at
// namespace scope is otherwise local to its own.
constexpr StoredRecord<WaitingDoubleUp> kWaitingDoubleUp(
    "video_poker_double_up", "a double-up waiting for its pick",
    "The double-up that you were playing could not be read, so it could not be finished or its stake "
    "returned.",
    Parse, Write);

// Takes the variant with the highest pay for one hand, the first of equals, at the most hands and
// the highest bet. The list must not be empty, as front() is read before the loop.
std::int64_t MostDoubleUpStakeAnywhere() {
  const VariantInfo* most = &AllVariants().front();
  for (const VariantInfo& variant : AllVariants()) {
    if (variant.mostHandPay > most->mostHandPay) most = &variant;
  }
  return StoredTable{most, kMostHands, kMostBetPerCredit}.MostPay();
}

void RegisterDoubleUpStake() {
  RegisterDebtKind({kDoubleUpStakeDebt, "Double-up stake", MostDoubleUpStakeAnywhere()});
}

}  // namespace Dervanto
