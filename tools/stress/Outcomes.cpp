/*
 * Compares the results on the screen with the rounds in the store, to tell whether a result was
 * shown before its round was saved. ShownOutcomes maps places, such as "keno ball 3", to what they
 * show, and the first word of a place picks the family whose keys hold its round. An OutcomeWatch
 * needs Begin once, to take what is already on show as known, and then Look after each frame. The
 * coin functions add up what the same records are worth.
 */
#include "tools/stress/Outcomes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "framework/ui/WheelBonusCore.h"
#include "games/keno/scene/KenoBallTray.h"
#include "games/videopoker/table/VideoPokerScene.h"
#include "rewards/bonuses/DailyBonusDialog.h"
#include "tools/driver/Inspect.h"
#include "tools/stress/Stress.h"

namespace tools {
namespace {

using namespace Dervanto;
using nlohmann::json;

// The families below list these keys again, so a new kind of round has to be added in both places.
constexpr std::string_view kRoundKeys[] = {"video_poker_waiting_round", "keno_waiting_round",
                                           "video_poker_double_up", "daily_bonus_result"};

void AddCards(Outcomes& shown, int hand, const CardViews& cards) {
  for (int slot = 0; slot < kHandSize; ++slot) {
    const Handle<CardView>& card = cards[slot];
    if (card && card->IsVisible() && card->object().IsActiveInTree()) {
      shown[fmt::format("poker hand {} card {}", hand, slot)] = card->CardString();
    }
  }
}

void AddPoker(Outcomes& shown) {
  VideoPokerScene* table = engine::FindByType<VideoPokerScene>();
  if (!table) return;
  AddCards(shown, 0, table->tableCards);
  // The table's own hand is 0 and the extra hands count from 1 in the order of the search. A place
  // names the same hand only while that order stays the same.
  int hand = 0;
  for (const VideoPokerHandView* extra : table->object().GetAllInChildren<VideoPokerHandView>()) {
    AddCards(shown, ++hand, extra->tableCards);
  }
}

// A ball counts once any of it is in sight: they wait above the screen until they fall.
void AddKeno(Outcomes& shown) {
  const KenoBallTray* tray = engine::FindByType<KenoBallTray>();
  if (!tray) return;
  for (std::size_t index = 0; index < tray->kenoBalls.size(); ++index) {
    const Handle<Image>& ball = tray->kenoBalls[index];
    if (!ball || !ball->object().IsActiveInTree() || PixelRect(ball->object()).IsEmpty()) continue;
    if (const auto* label = ball->object().GetInChildren<Label>(engine::Object::Search::All)) {
      shown[fmt::format("keno ball {}", index)] = label->text();
    }
  }
}

// The value of the wedge under the pointer, once the wheel rests after a spin; the wheel before its spin
// decides nothing.
void AddDailyWheel(Outcomes& shown) {
  const DailyBonusDialog* dialog = engine::FindByType<DailyBonusDialog>();
  if (!dialog || !dialog->wheel || dialog->wheel->IsSpinning()) return;
  if (dialog->idleControls && dialog->idleControls->IsActiveInTree()) return;
  const WheelBonusCore& wheel = *dialog->wheel;
  const auto wedges = static_cast<int>(wheel.wheelValues.size());
  if (wedges == 0 || !wheel.object().IsActiveInTree()) return;
  const float wedgeAngle = 360.f / static_cast<float>(wedges);
  const float turn = engine::WrapDegrees(wheel.object().transform.rotation - wheel.DefaultAngle);
  // With eight wedges of 45 degrees, a turn of 92 gives 2.04 and so wedge 2. A turn of 350 rounds
  // to 8, which the remainder brings back to wedge 0.
  const int index = static_cast<int>(std::lround(turn / wedgeAngle)) % wedges;
  shown["daily wheel"] = std::to_string(wheel.wheelValues[index]);
}

// Each kind of outcome, by the start of its place, and the keys of the rounds that it belongs to. A double-up
// is played on the table's own hand, and its record also holds what the round before it left on the extra
// hands, which stay on show until the pick.
struct Family {
  std::string_view name;
  std::vector<std::string_view> keys;
};
const Family kFamilies[] = {{"poker", {"video_poker_waiting_round", "video_poker_double_up"}},
                            {"keno", {"keno_waiting_round"}},
                            {"daily", {"daily_bonus_result"}}};

// The place must start with the name of a family, as all those built above do, because the search
// result is used without a test for the end.
const Family& FamilyOf(std::string_view place) {
  return *std::ranges::find_if(kFamilies,
                               [place](const Family& family) { return place.starts_with(family.name); });
}

bool Holds(const engine::PreferenceMap& stored, const Family& family) {
  return std::ranges::any_of(family.keys, [&](std::string_view key) { return stored.contains(key); });
}

std::optional<json> Record(const engine::PreferenceMap& stored, std::string_view key) {
  const auto found = stored.find(key);
  if (found == stored.end() || !std::holds_alternative<std::string>(found->second)) return std::nullopt;
  // The last argument keeps the parser from throwing. Broken text gives a discarded value, which
  // is no object, and so counts as no record.
  json record = json::parse(std::get<std::string>(found->second), nullptr, false);
  if (!record.is_object()) return std::nullopt;
  return record;
}

// A missing field or one that is not an integer counts as 0, which makes a whole product such as
// the poker stake 0.
std::int64_t Number(const json& record, std::string_view name) {
  const auto found = record.find(name);
  return found != record.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

std::int64_t PokerStake(const json& round) {
  return Number(round, "bet") * Number(round, "coins") * Number(round, "hands");
}

// A bonus's free round stakes nothing.
std::int64_t KenoStake(const json& round) {
  if (round.contains("free") || !round.contains("cards") || !round["cards"].is_array()) return 0;
  std::int64_t credits = 0;
  for (const json& card : round["cards"]) {
    // A card without picks stakes nothing. With bets of 2 and 3, picks on the first card only and
    // 10 coins per credit, the stake is 20.
    const bool bet =
        card.is_object() && card.contains("picks") && card["picks"].is_array() && !card["picks"].empty();
    if (bet) credits += Number(card, "bet");
  }
  return credits * Number(round, "coins_per_credit");
}

std::int64_t DailyPrize(const json& result) {
  const std::int64_t total = Number(result, "spin") + Number(result, "friends") + Number(result, "streak");
  const auto doubled = result.find("doubled");
  // A spin of 100, friends 20 and streak 30 make 150, or 300 if doubled is true.
  return doubled != result.end() && doubled->is_boolean() && doubled->get<bool>() ? 2 * total : total;
}

}  // namespace

Outcomes ShownOutcomes() {
  Outcomes shown;
  AddPoker(shown);
  AddKeno(shown);
  AddDailyWheel(shown);
  return shown;
}

std::span<const std::string_view> RoundKeys() { return kRoundKeys; }

bool HoldsRound(std::string_view key) { return std::ranges::find(kRoundKeys, key) != std::end(kRoundKeys); }

std::span<const std::string_view> RoundKeysOf(std::string_view place) { return FamilyOf(place).keys; }

bool HoldsRoundOf(const engine::PreferenceMap& stored, std::string_view place) {
  return Holds(stored, FamilyOf(place));
}

// Poker, keno and the double-up count at what was staked, not at what they may win, while the
// daily bonus counts at its prize.
std::int64_t StoredHeldCoins(const engine::PreferenceMap& stored) {
  std::int64_t held = 0;
  if (const auto round = Record(stored, "video_poker_waiting_round")) held += PokerStake(*round);
  if (const auto round = Record(stored, "keno_waiting_round")) held += KenoStake(*round);
  if (const auto doubleUp = Record(stored, "video_poker_double_up")) held += Number(*doubleUp, "stake");
  if (const auto result = Record(stored, "daily_bonus_result")) held += DailyPrize(*result);
  return held;
}

// Coins that move between the balance, the owed sum and a stored round leave this total alone: a
// stake of 50 from 1000 gives 950 + 50. A missing balance counts as 0.
std::int64_t StoredWorth(const engine::PreferenceMap& stored) {
  return StoredCoins(stored).value_or(0) + StoredOwedCoins(stored) + StoredHeldCoins(stored);
}

std::string Describe(const std::pair<const std::string, std::string>& outcome) {
  return fmt::format("{} = {}", outcome.first, outcome.second);
}

void OutcomeWatch::Begin(const engine::PreferenceMap& stored) {
  now_ = ShownOutcomes();
  Follow(stored);
}

// Follows each family from one look at the store to the next. The balance is shared, so a drop in
// it counts as a new stake for all families at once; on the first call there is nothing to compare
// it with.
void OutcomeWatch::Follow(const engine::PreferenceMap& stored) {
  const std::optional<std::int64_t> coins = StoredCoins(stored);
  const bool staked = coins && coins_ && *coins < *coins_;
  coins_ = coins;
  for (const Family& family : kFamilies) {
    const bool held = Holds(stored, family);
    bool& settled = settled_[std::string(family.name)];
    bool& wasHeld = held_[std::string(family.name)];
    // Becomes true when a record that was held is gone, and stays true so that the finished round
    // may remain on show. A new record or a drop in coins ends it: if the balance goes from 100 to
    // 90 with no record stored, whatever appears next is reported.
    settled = (settled || wasHeld) && !held && !staked;
    wasHeld = held;
  }
}

void OutcomeWatch::Look(const engine::PreferenceMap& stored) {
  // The store is read first, so that a round saved or settled within this frame already counts.
  Follow(stored);
  Outcomes shown = ShownOutcomes();
  for (const auto& outcome : shown) {
    const auto before = now_.find(outcome.first);
    // A place that is new or shows something else. An outcome that merely stays on the screen is
    // not judged again.
    const bool appeared = before == now_.end() || before->second != outcome.second;
    const Family& family = FamilyOf(outcome.first);
    if (appeared && !Holds(stored, family) && !settled_[std::string(family.name)]) {
      unrecorded_.push_back(Describe(outcome));
    }
    // Kept even after the outcome leaves the screen, unlike now_, which holds the latest look
    // only.
    seen_.emplace(outcome.first, outcome.second);
  }
  now_ = std::move(shown);
}

// Lists what was on the screen before and has not been shown since, though the store still holds
// its round. Outcomes whose round has left the store are passed over.
std::vector<std::string> Unshown(const Outcomes& before, const engine::PreferenceMap& stored,
                                 const OutcomeWatch& after) {
  std::vector<std::string> unshown;
  for (const auto& outcome : before) {
    if (HoldsRoundOf(stored, outcome.first) && !after.Showed(outcome)) unshown.push_back(Describe(outcome));
  }
  return unshown;
}

}  // namespace tools
