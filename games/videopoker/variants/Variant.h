// A variant is data: a pay table, its wild cards, and one of the shared classifications.
#pragma once

#include <string_view>
#include <vector>

#include "games/videopoker/rules/VideoPokerGame.h"

namespace Dervanto {

struct VariantRules {
  std::string_view title;  // Also keys the stored progressive jackpot, so renaming a variant loses it.
  PokerHandType (*classify)(HandCounters& hand);
  bool deucesWild = false;
  int jokersWild = 0;
  bool sequentialRoyal = false;
  std::vector<PaytableRow> rows;  // Of equal pays, the later row is shown above.
};

// The game that plays by `Game::rules`.
template <class Game>
class Variant : public VideoPokerGame {
 public:
  // With the palette, this lets a variant's table name its hands and colours without a prefix.
  using enum Dervanto::PokerHandType;

  void SetUpRules() override {
    VideoPokerGame::SetUpRules();
    gameName = Game::rules.title;
    for (const auto& [type, item] : Game::rules.rows) paytable.Add(type, item);
    deucesWild = Game::rules.deucesWild;
    jokersWild = Game::rules.jokersWild;
    sequentialRoyal = Game::rules.sequentialRoyal;
  }

 private:
  PokerHandType GetHandType() override { return Game::rules.classify(counters_); }
};

}  // namespace Dervanto
