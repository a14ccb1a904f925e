/*
 * Turns an unpaid round into JSON and back for the stored record. Parse rebuilds a round only if
 * its parts fit: the mode must be registered, and its entry decides how many cards there must be
 * and whether a free round may appear. The readers return nothing at the first bad value, and
 * Parse passes that on, so no half-read round comes out.
 */
#include "games/keno/rules/KenoWaitingRound.h"

#include <map>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Json.h"
#include "framework/core/StoredValues.h"

namespace Dervanto {
namespace {

// The stored count leaves out the round in hand, so with ten free rounds at most nine can be left.
constexpr int kMostFreeRoundsLeft = DefaultAppSpecificConstants::KENO_BONUS_SPIN_QUANTITY - 1;
// Ten free rounds that each win the most that a card can, counted twice.
constexpr int kMostBonusTotal = DefaultAppSpecificConstants::KENO_BONUS_SPIN_QUANTITY * kKenoBonusWinFactor *
                                10'000 * kKenoMaxBetMultiple * kKenoLastBallFactor;

using Modes = std::map<std::string, KenoWaitingRoundMode, std::less<>>;
Modes& KnownModes() { return engine::PerGame<Modes>(); }

// Distinct numbers of the board, at most `most` of them.
std::optional<std::vector<int>> Numbers(const nlohmann::json& json, const char* key, std::size_t most) {
  if (!json.contains(key) || !json[key].is_array() || json[key].size() > most) return std::nullopt;
  std::vector<int> numbers;
  KenoNumberSet seen;
  for (const auto& each : json[key]) {
    if (!each.is_number_integer()) return std::nullopt;
    // Reading 64 bits lets a huge value reach the range check instead of being cut down to one
    // that might pass.
    const auto number = each.get<std::int64_t>();
    if (number < 1 || number > kKenoNumbers || seen.test(number - 1)) return std::nullopt;
    seen.set(number - 1);
    numbers.push_back(static_cast<int>(number));
  }
  return numbers;
}

// An empty list of picks or a bet of zero is valid; Parse asks only that some card is in play.
std::optional<KenoWaitingCard> ReadCard(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  const auto picks = Numbers(json, "picks", kKenoMaxPicks);
  const auto bet = JsonIntegerIn(json, "bet", 0, kKenoMaxBetMultiple);
  if (!picks || !bet) return std::nullopt;
  KenoWaitingCard card{.bet = static_cast<int>(*bet)};
  for (const int number : *picks) card.picks.set(number - 1);
  return card;
}

std::optional<KenoFreeRounds> ReadFreeRound(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  const auto left = JsonIntegerIn(json, "left", 0, kMostFreeRoundsLeft);
  const auto total = JsonIntegerIn(json, "total", 0, kMostBonusTotal);
  if (!left || !total) return std::nullopt;
  return KenoFreeRounds{static_cast<int>(*left), static_cast<int>(*total)};
}

std::optional<KenoWaitingRound> Parse(std::string_view text) {
  const auto json = ParseJsonObject(text);
  if (!json || !json->contains("mode") || !(*json)["mode"].is_string()) return std::nullopt;
  KenoWaitingRound round{.mode = (*json)["mode"].get<std::string>()};
  const auto mode = KnownModes().find(round.mode);
  if (mode == KnownModes().end()) return std::nullopt;

  const auto coins = JsonIntegerIn(*json, "coins_per_credit", 1, kMostBetPerCredit);
  auto draw = Numbers(*json, "draw", kKenoBalls);
  // Numbers limits only the maximum, so a shorter draw has to be refused here.
  if (!coins || !draw || draw->size() != kKenoBalls) return std::nullopt;
  round.coinsPerCredit = *coins;
  round.draw = std::move(*draw);

  const auto& cards = (*json)["cards"];
  if (!cards.is_array() || std::ssize(cards) != mode->second.cards) return std::nullopt;
  bool anyBet = false;
  for (const auto& each : cards) {
    const auto card = ReadCard(each);
    if (!card) return std::nullopt;
    anyBet |= card->picks.any() && card->bet > 0;
    round.cards.push_back(*card);
  }
  // Without a card that has both picks and a bet, there was no stake to play for.
  if (!anyBet) return std::nullopt;

  if (json->contains("free")) {
    if (!mode->second.bonusRounds) return std::nullopt;
    round.freeRound = ReadFreeRound((*json)["free"]);
    // A bad free part drops the whole record; otherwise a free round would pass for a paid one.
    if (!round.freeRound) return std::nullopt;
  }
  return round;
}

std::string Write(const KenoWaitingRound& round) {
  nlohmann::json cards = nlohmann::json::array();
  for (const KenoWaitingCard& card : round.cards) {
    nlohmann::json picks = nlohmann::json::array();
    for (int number = 1; number <= kKenoNumbers; ++number) {
      // Bits 2, 13 and 24 become the picks 3, 14 and 25.
      if (card.picks.test(number - 1)) picks.push_back(number);
    }
    cards.push_back({{"picks", picks}, {"bet", card.bet}});
  }
  nlohmann::json json{{"mode", round.mode},
                      {"coins_per_credit", round.coinsPerCredit},
                      {"cards", cards},
                      {"draw", round.draw}};
  if (round.freeRound) json["free"] = {{"left", round.freeRound->left}, {"total", round.freeRound->total}};
  return WriteJson(json);
}

}  // namespace

// The header's extern declaration gives this constant external linkage; a const is otherwise local
// to its file.
constexpr StoredRecord<KenoWaitingRound> kKenoWaitingRound(
    "keno_waiting_round", "a waiting keno round",
    "The keno round that you were playing could not be read, so it could not be finished or its bet "
    "returned.",
    Parse, Write);

// Parse refuses a mode that is not registered, so this has to run before a waiting round is read.
// A repeated name replaces the earlier entry.
void RegisterKenoWaitingRoundMode(KenoWaitingRoundMode mode) {
  const std::string name = mode.name;
  KnownModes()[name] = std::move(mode);
}

}  // namespace Dervanto
