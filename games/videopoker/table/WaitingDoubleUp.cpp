#include "games/videopoker/table/WaitingDoubleUp.h"

#include "framework/core/Json.h"
#include "framework/core/Owed.h"
#include "games/videopoker/table/PokerWaitingRound.h"
#include "games/videopoker/table/StoredCards.h"
#include "games/videopoker/variants/Catalogue.h"

namespace Dervanto {
namespace {

constexpr int kFaceDown = kHandSize - 1;

std::optional<WaitingDoubleUp> Parse(std::string_view text) {
  const auto record = ParseJsonObject(text);
  if (!record) return std::nullopt;
  const auto table = ReadStoredTable(*record);
  if (!table) return std::nullopt;
  const auto stake = JsonIntegerIn(*record, "stake", 1, table->MostPay());
  if (!stake) return std::nullopt;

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
    const nlohmann::json& text = (*faceDown)[slot - 1];
    const std::optional<Card> card = text.is_string() ? deck.Take(text.get<std::string>()) : std::nullopt;
    if (!card) return std::nullopt;
    round.cards[slot] = *card;
  }
  if (const auto banner = record->find("banner"); banner != record->end() && banner->is_string())
    round.banner = HandTypeNamed(banner->get<std::string>()).value_or(PokerHandType::HIGH_CARD);
  return round;
}

std::string Write(const WaitingDoubleUp& round) {
  nlohmann::json faceDown = nlohmann::json::array();
  for (int slot = 1; slot < kHandSize; ++slot) faceDown.push_back(StoredCardText(round.cards[slot]));
  return WriteJson(nlohmann::json{{"variant", round.variant},
                                  {"hands", round.hands},
                                  {"bet", round.betPerCredit},
                                  {"stake", round.stake},
                                  {"dealer", StoredCardText(round.cards[0])},
                                  {"cards", faceDown},
                                  {"banner", HandTypeName(round.banner)}});
}

}  // namespace

constexpr StoredRecord<WaitingDoubleUp> kWaitingDoubleUp(
    "video_poker_double_up", "a double-up waiting for its pick",
    "The double-up that you were playing could not be read, so it could not be finished or its stake "
    "returned.",
    Parse, Write);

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
