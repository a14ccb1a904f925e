/*
 * Copies a hand into the panel, asks the advisor for the best hold, and marks and sums up the
 * answer. The result also stays in bestev and bestmask.
 */
#include "games/videopoker/views/PokerTrainerView.h"

#include <bit>

#include "games/videopoker/advisor/HoldAdvisor.h"

namespace VideoPoker {

using namespace Dervanto;

namespace {

std::string Summary(const HoldAdvice& advice) {
  // Each set bit is a held card: a mask of 5, bits 0 and 2, reads "Hold the 2 marked cards".
  const int held = std::popcount(advice.bestmask);
  const std::string move = held == 0           ? "Draw five new cards"
                           : held == kHandSize ? "Hold all five cards"
                           : held == 1         ? "Hold the marked card"
                                               : fmt::format("Hold the {} marked cards", held);
  return fmt::format("{}: {:.2f} credits on average", move, advice.bestev);
}

}  // namespace

void PokerTrainerView::ShowBestHand(const CardViews& piles) {
  // Throws if a slot has no card, before the panel has changed.
  const FiveCards hand = CardsOf(piles);
  const HoldAdvice advice = AdviseHold(hand, bet);
  bestev = advice.bestev;
  bestmask = advice.bestmask;

  LogInfo("Best expected pay {}", bestev);
  for (int i = 0; i < kHandSize; ++i) {
    LogInfo("{}{}", hand[i].CardString(), advice.Holds(i) ? " Hold" : "");
    tablePiles[i]->SetCard(hand[i]);
    // The copied card brings its facing along, so one that lay face down has to be turned up here.
    tablePiles[i]->Show();
    if (holdLabels[i]) holdLabels[i]->SetActive(advice.Holds(i));
  }
  if (summaryLabel) summaryLabel->SetText(Summary(advice));
}

}  // namespace VideoPoker
