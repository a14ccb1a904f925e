// The video poker evaluator and the hold advisor. Targets: 10 million hands a second, and 1 ms for an advice.
#include <benchmark/benchmark.h>

#include "games/videopoker/advisor/HoldAdvisor.h"
#include "games/videopoker/cards/Pile.h"
#include "games/videopoker/variants/Catalogue.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MemoryHost.h"

namespace Dervanto {
namespace {

// Too many for the processor to learn their branches.
std::vector<FiveCards> RandomHands(CardDeck deck) {
  std::vector<FiveCards> hands(1 << 15);
  for (FiveCards& hand : hands) {
    // The whole deck is shuffled for each hand, so no card of it is dealt twice in one. The deck
    // is a copy, so the caller's keeps its order.
    deck.Shuffle();
    std::copy_n(deck.cards.begin(), kHandSize, hand.begin());
  }
  return hands;
}

void ReadHand(benchmark::State& state, std::string_view variant) {
  MemoryHost host;
  Engine game(host.AsHost());
  VideoPokerGame& rules = FindVariant(variant)->addTo(Root());
  rules.SetUpRules();
  CardDeck deck = StandardDeck();
  // The flags are read once the rules are set up, so that the hands come from a deck with this
  // variant's wild cards.
  AddWildCards(deck, rules.jokersWild, rules.deucesWild);
  const std::vector<FiveCards> hands = RandomHands(deck);

  // One pass over the hands counts as 32768 iterations, so the time shown is for one hand, and the
  // items processed are hands.
  while (state.KeepRunningBatch(hands.size())) {
    for (const FiveCards& hand : hands) {
      rules.ReadHand(hand);
      benchmark::DoNotOptimize(rules.winAmount);
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(ReadHand, JacksOrBetter, "JacksOrBetter");
BENCHMARK_CAPTURE(ReadHand, SuperDoubleDoubleBonusPoker, "SuperDoubleDoubleBonusPoker");
BENCHMARK_CAPTURE(ReadHand, DeucesAndJokerPoker, "DeucesAndJokerPoker");

void AdviseHold(benchmark::State& state) {
  MemoryHost host;
  Engine game(host.AsHost());
  const std::vector<FiveCards> hands = RandomHands(StandardDeck());
  std::size_t next = 0;
  // The remainder starts again from the first hand after 32768 advices.
  for (auto _ : state) benchmark::DoNotOptimize(VideoPoker::AdviseHold(hands[next++ % hands.size()], 5));
}
BENCHMARK(AdviseHold)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Dervanto
