#include "framework/core/DamageNotice.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/AppSpecificConstants.h"
#include "framework/core/Cash.h"
#include "framework/core/Coins.h"
#include "framework/core/Json.h"
#include "framework/core/StoredValues.h"
#include "framework/ui/Dialogs.h"
#include "platform/engine/SalvageReport.h"
#include "platform/engine/Text.h"
#include "platform/engine/Timer.h"

namespace Dervanto {
namespace {

// Stands for the rounds of a list of dropped rounds that is itself damaged.
constexpr char kSomeRoundDropped[] =
    "A game that you were playing could not be read, so it could not be finished or its bet returned.";

// The sentences of the dropped rounds to tell of. A damaged list still says that a round was dropped.
std::vector<std::string> NotedRounds() {
  if (!Prefs().HasKey(kDroppedRoundsKey)) return {};
  const auto list = ParseJson(StoredText(kDroppedRoundsKey).value_or(""));
  std::vector<std::string> rounds;
  if (list && list->is_array() &&
      std::ranges::all_of(*list, [](const nlohmann::json& each) { return each.is_string(); })) {
    for (const nlohmann::json& each : *list) rounds.push_back(each.get<std::string>());
  }
  if (rounds.empty()) {
    ReportBadStoredValue(kDroppedRoundsKey);
    rounds.push_back(kSomeRoundDropped);
  }
  return rounds;
}

void StoreNotedRounds(const std::vector<std::string>& rounds) {
  if (rounds.empty()) {
    if (Prefs().HasKey(kDroppedRoundsKey)) Prefs().DeleteKey(kDroppedRoundsKey);
  } else {
    Prefs().SetString(kDroppedRoundsKey, WriteJson(nlohmann::json(rounds)));
  }
}

// What one notice tells, as it was found when the notice opened.
struct Untold {
  std::optional<engine::SalvageReport> report;
  bool balanceLost = false;
  bool balancePartKept = false;
  std::vector<std::string> rounds;

  bool Any() const { return report || balanceLost || balancePartKept || !rounds.empty(); }
};

Untold FindUntold() {
  return {.report = engine::ReadSalvageReport(Prefs()),
          .balanceLost = HasMark(kBalanceLostKey),
          .balancePartKept = Prefs().HasKey(kBalancePartKeptKey),
          .rounds = NotedRounds()};
}

std::string WhatWasKept(const engine::SalvageReport& report) {
  if (report.kept == 0) return "Your saved game was damaged, and none of it could be read.";
  if (report.lost == 0)
    return "Your saved game was damaged, but everything in it could still be read and has been kept.";
  return fmt::format(
      "Your saved game was damaged. {} of its {} entries could still be read and have been kept.",
      report.kept, report.kept + report.lost);
}

// Empty when the balance was not damaged and nothing else is said of the record as a whole.
std::string WhatOfTheBalance(const Untold& untold) {
  if (untold.balanceLost) {
    return fmt::format("Your balance could not be read, so it starts again at {}.",
                       FormatDollars(AppSpecificConstants::AppStartingCurrency));
  }
  if (untold.balancePartKept) {
    const auto kept = ParseInt64(StoredText(kBalancePartKeptKey).value_or(""));
    return kept ? fmt::format(
                      "Part of your balance could not be read, so it goes on at {}, from the part "
                      "that could.",
                      FormatDollars(*kept))
                : "Part of your balance could not be read, so it goes on from the part that could.";
  }
  if (untold.report) return fmt::format("Your balance of {} is safe.", FormatDollars(CoinBalance()));
  return "";
}

std::string Summary(const Untold& untold) {
  std::vector<std::string> sentences;
  if (untold.report && untold.report->kept == 0 && !untold.balanceLost && !untold.balancePartKept) {
    // Nothing of a player's record was in it.
    sentences.push_back(
        "Your saved game was damaged, and none of it could be read, so the game starts afresh.");
  } else {
    sentences.push_back(untold.report ? WhatWasKept(*untold.report) : "Your saved game was damaged.");
    if (std::string balance = WhatOfTheBalance(untold); !balance.empty()) sentences.push_back(balance);
  }
  sentences.insert(sentences.end(), untold.rounds.begin(), untold.rounds.end());
  std::string summary;
  for (const std::string& sentence : sentences) summary += (summary.empty() ? "" : " ") + sentence;
  return summary;
}

// Deletes what the notice told; whatever was noted while it was open stays, for the next.
void Forget(const Untold& told) {
  if (told.report) Prefs().DeleteKey(engine::kSalvageReportKey);
  if (told.balanceLost) Prefs().DeleteKey(kBalanceLostKey);
  if (told.balancePartKept) Prefs().DeleteKey(kBalancePartKeptKey);
  if (!told.rounds.empty()) {
    std::vector<std::string> rounds = NotedRounds();
    std::erase_if(rounds, [&](const std::string& round) {
      return std::ranges::find(told.rounds, round) != told.rounds.end();
    });
    StoreNotedRounds(rounds);
  }
  Prefs().Flush();
}

struct Telling {
  bool begun = false;
  bool open = false;
  std::function<void()> whenTold;
};

// Opens a notice of what is untold; false when nothing is, or one is open already.
bool Tell() {
  Telling& telling = PerGame<Telling>();
  if (!telling.begun || telling.open) return false;
  const Untold untold = FindUntold();
  if (!untold.Any()) return false;
  const std::string summary = Summary(untold);
  LogInfo("Telling the player of the damaged saved game: {}", summary);
  GenericDialog* notice = GenericDialog::Show("saved_game_damaged", "SAVED GAME DAMAGED", summary);
  if (!notice) return false;
  telling.open = true;
  notice->SetCloseDelegate([untold] {
    Forget(untold);
    Telling& telling = PerGame<Telling>();
    telling.open = false;
    if (!Tell() && telling.whenTold) telling.whenTold();
  });
  return true;
}

}  // namespace

void NoteDroppedRound(std::string_view told) {
  std::vector<std::string> rounds = NotedRounds();
  if (std::ranges::find(rounds, told) == rounds.end()) rounds.emplace_back(told);
  StoreNotedRounds(rounds);
  // On a later frame: the round may have been looked for in the middle of building a screen.
  if (PerGame<Telling>().begun) engine::Post([] { Tell(); });
}

void BeginTellingOfDamage(std::function<void()> whenTold) {
  Telling& telling = PerGame<Telling>();
  telling.begun = true;
  telling.whenTold = std::move(whenTold);
  Tell();
}

bool IsDamageNoticeOpen() { return PerGame<Telling>().open; }

}  // namespace Dervanto
